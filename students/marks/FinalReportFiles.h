#pragma once
// Puts the final report and its workbook in place as one save. Each is written whole to a
// temporary beside its name and synced before anything is renamed, and the workbook is renamed into
// place before the report: a kill or a full disk at any step leaves the old report, and a report
// that is new always has its own workbook beside it. A workbook that cannot be written does not keep
// the report from being saved, since the report is the file the teacher hands on; the workbook's
// error is then the one returned. The temporaries that a killed save left beside them go first.
// What the files hold is CFinalReport's and CMarksWorkbook's.

#include "platform/text/FileReading.h"
#include "students/marks/CFileError.h"

#include <filesystem>
#include <optional>
#include <string_view>

struct FinalReportFile {
    std::filesystem::path path;
    std::string_view bytes;
};

struct FinalWorkbookFile {
    std::filesystem::path path;
    // The workbook's bytes, or why they could not be made.
    const FileContents& contents;
};

std::optional<CFileError> WriteFinalReportFiles(const FinalReportFile& report, const FinalWorkbookFile& workbook);
