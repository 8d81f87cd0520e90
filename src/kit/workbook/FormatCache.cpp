/*
 * Looks a format up by value and, on a miss, has the workbook make a library format, fills it in
 * and remembers it for later equal ones.
 */
#include "FormatCache.h"

#include <xlsxwriter.h>

#include <stdexcept>

FormatCache::FormatCache(lxw_workbook* workbook)
    : workbook_(workbook)
{
}

lxw_format* FormatCache::For(const CellFormat& format)
{
    const auto known = formats_.find(format);
    if (known != formats_.end())
        return known->second;
    lxw_format* made = workbook_add_format(workbook_);
    if (made == nullptr)
        throw std::runtime_error("Cannot add a cell format to the workbook: out of memory");
    format.ApplyTo(made);
    formats_.emplace(format, made);
    return made;
}
