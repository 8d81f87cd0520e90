#include "Workbook.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

lxw_workbook* NewLibraryWorkbook(const std::string& destination)
{
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = nullptr,
                                 .use_zip64 = LXW_FALSE};
    lxw_workbook* workbook = workbook_new_opt(destination.c_str(), &options);
    if (workbook == nullptr)
        throw std::runtime_error("Cannot start the workbook: out of memory");
    return workbook;
}

// The library names the file and the zip step that failed; the system's reason, from
// errno, is what tells a user what to do (a full disk, a missing folder, no permission).
std::string CloseFailure(lxw_error result, int systemError)
{
    switch (result) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        if (systemError != 0)
            return std::error_code(systemError, std::generic_category()).message();
        return "The workbook file could not be written.";
    default:
        return lxw_strerror(result);
    }
}

}  // namespace

Workbook::Workbook(const std::string& destination)
    : workbook_(NewLibraryWorkbook(destination)), formats_(workbook_)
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
    errno = 0;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, nullptr);
    const int systemError = errno;
    if (sheet == nullptr) {
        // Without memory or a temporary file for its rows.
        throw std::runtime_error("Cannot add a worksheet: "
                                 + (systemError != 0 ? std::error_code(systemError, std::generic_category()).message()
                                                     : std::string("out of memory")));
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
    errno = 0;
    const lxw_error result = workbook_close(closing);
    const int systemError = errno;
    if (result != LXW_NO_ERROR)
        throw std::runtime_error(CloseFailure(result, systemError));
}

void Workbook::RequireOpen() const
{
    if (workbook_ == nullptr)
        throw std::logic_error("The workbook is already closed");
}
