#pragma once

#include "CellFormat.h"

#include <map>

struct lxw_format;
struct lxw_workbook;

// One library format per distinct look, made the first time a cell asks for it.
// Every format the library makes stays in memory until the file is written, so a
// million cells that look alike must not make a million of them.
class FormatCache {
public:
    explicit FormatCache(lxw_workbook* workbook);

    // The library's format for this look; throws std::runtime_error when it cannot be made.
    lxw_format* For(const CellFormat& format);

private:
    lxw_workbook* workbook_;
    std::map<CellFormat, lxw_format*> formats_;
};
