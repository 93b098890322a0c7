#pragma once
// The final marks as a workbook, written beside the final report under the report's name with
// ".xlsx": the report's columns and rows in its order, each mark that is a number written as one,
// the class statistics below them, and the count of students present at each whole mark from 0 to 20
// (a mark rounded to the nearest), which the workbook's second sheet shows as a column chart. The layout is
// this class's; the file format is platform/xlsx's.

#include "platform/text/FileReading.h"
#include "shared/LanguageCode.h"
#include "students/marks/CFinalReport.h"

#include <filesystem>
#include <string>

struct WorkbookContents;

class CMarksWorkbook {
public:
    CMarksWorkbook(const CMarkTable& table, bool hasIdentity, const LanguageCode& language);

    WorkbookContents Contents(PaperNumbers paperNumbers) const;
    // The bytes of the workbook to be written as path, made through temporaries beside it; on
    // failure the reason instead.
    FileContents Bytes(const std::filesystem::path& path, PaperNumbers paperNumbers) const;

private:
    const CMarkTable& m_table;
    const LanguageCode& m_language;
    CFinalReport m_report;
};
