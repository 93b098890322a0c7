/*
 * Builds the failure statuses that the sheet readers share, each an English sentence with the path
 * in double quotes.
 */
#include "platform/workbook/SheetFailures.h"

#include <string>

namespace {

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

namespace sheetfailure {

WorkbookStatus missing(std::string_view path)
{
    return WorkbookStatus::failure("The file " + inQuotes(path) + " does not exist or cannot be read.");
}

WorkbookStatus notAWorkbook(std::string_view path)
{
    return WorkbookStatus::failure("The file " + inQuotes(path) + " is not a workbook or class list that can be read.");
}

// The detail stands in brackets before the full stop, so it should be a phrase without one:
// "styles.xml cannot be read" ends the sentence as "is damaged (styles.xml cannot be read)."
WorkbookStatus damaged(std::string_view path, std::string_view detail)
{
    return WorkbookStatus::failure("The workbook " + inQuotes(path) + " is damaged (" + std::string(detail) + ").");
}

WorkbookStatus noSheet(std::string_view path)
{
    return WorkbookStatus::failure("The workbook " + inQuotes(path) + " holds no sheet.");
}

WorkbookStatus tooLarge(std::string_view path)
{
    return WorkbookStatus::failure("The sheet of " + inQuotes(path) + " is too large to be a class list.");
}

} // namespace sheetfailure
