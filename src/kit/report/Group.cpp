/*
 * Takes ownership of the detail section, which must not be null because Detail() dereferences it.
 */
#include "Group.h"

#include <utility>

Group::Group(QString name, std::unique_ptr<ReportSection> detail)
    : name_(std::move(name)), detail_(std::move(detail))
{
}
