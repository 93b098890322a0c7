#pragma once
// The reasons every sheet reader gives for a file it cannot read, each naming the file.

#include "platform/workbook/WorkbookAccess.h"

#include <string_view>

namespace sheetfailure {

WorkbookStatus missing(std::string_view path);
WorkbookStatus notAWorkbook(std::string_view path);
WorkbookStatus damaged(std::string_view path, std::string_view detail);
WorkbookStatus noSheet(std::string_view path);
WorkbookStatus tooLarge(std::string_view path);

} // namespace sheetfailure
