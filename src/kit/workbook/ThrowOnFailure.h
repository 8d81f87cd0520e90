#pragma once

#include <xlsxwriter.h>

#include <string>

// Turns a failed libxlsxwriter call into std::runtime_error: "<action>: <library's reason>".
void ThrowOnFailure(lxw_error result, const std::string& action);
