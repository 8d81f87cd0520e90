#include "Workbook.h"

#include "ThrowOnFailure.h"

#include <stdexcept>
#include <utility>

namespace {

lxw_workbook* NewLibraryWorkbook(const std::string& destination)
{
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = nullptr,
                                 .use_zip64 = LXW_FALSE};
    lxw_workbook* workbook = workbook_new_opt(destination.c_str(), &options);
    if (workbook == nullptr)
        throw std::runtime_error("Cannot start the workbook " + destination + ": out of memory");
    return workbook;
}

}  // namespace

Workbook::Workbook(const std::string& destination)
    : destination_(destination), workbook_(NewLibraryWorkbook(destination)), formats_(workbook_)
{
}

Workbook::~Workbook()
{
    if (workbook_ != nullptr)
        lxw_workbook_free(workbook_);
}

Worksheet& Workbook::AddWorksheet()
{
    RequireOpen();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, nullptr);
    if (sheet == nullptr) {
        throw std::runtime_error("Cannot add a worksheet to the workbook " + destination_
                                 + ": no memory or no temporary file for its rows");
    }
    return worksheets_.emplace_back(sheet, formats_);
}

CellFormat Workbook::AddFormat() const
{
    return {};
}

void Workbook::Close()
{
    RequireOpen();
    // The library frees the workbook whether or not the file could be written.
    lxw_workbook* closing = std::exchange(workbook_, nullptr);
    ThrowOnFailure(workbook_close(closing), "Cannot write the workbook " + destination_);
}

void Workbook::RequireOpen() const
{
    if (workbook_ == nullptr)
        throw std::logic_error("The workbook " + destination_ + " is already closed");
}
