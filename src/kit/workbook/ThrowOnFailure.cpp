/*
 * Lets success pass and turns any other result into an exception.
 */
#include "ThrowOnFailure.h"

#include <stdexcept>

void ThrowOnFailure(lxw_error result, const std::string& action)
{
    if (result != LXW_NO_ERROR)
        throw std::runtime_error(action + ": " + lxw_strerror(result));
}
