#pragma once
// Which kind of class list a file holds, told from its bytes rather than its name, since teachers
// rename files and school systems name their exports as they please: a compound file is an .xls
// workbook; a zip archive holding xl/workbook.xml an .xlsx one, holding an OpenDocument
// spreadsheet's mimetype or content.xml an .ods one; text without NUL bytes a .csv export.

#include <string_view>

enum class WorkbookKind {
    Missing,
    Xls,
    Xlsx,
    Ods,
    Csv,
    // A zip archive that holds no workbook, or bytes of no kind above.
    Unknown,
};

WorkbookKind workbookKind(std::string_view windows1252Path);
