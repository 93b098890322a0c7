#pragma once
// The final report of the marks editor: one HTML page without line breaks holding a title, one table
// row per student still listed, in table order, and the class statistics over every row, deleted ones
// included. Texts read from the marks file are written byte for byte; texts the teacher typed (the
// title and edited cells) have "<" and ">" written as entities, so that typing cannot change the
// page's structure. Which folder the report goes to, and the messages around writing it, are left to
// the caller (CMarksEditor).

#include "shared/LanguageCode.h"

#include <string>
#include <string_view>
#include <vector>

class CMarkTable;
struct CMarkRow;

enum class PaperNumbers {
    Omitted,
    Written,
};

class CFinalReport {
public:
    CFinalReport(const CMarkTable& table, bool hasIdentity, const LanguageCode& language);

    // "Notes (finales).htm", or "Marks (final).htm" in English.
    static std::string_view FileName(const LanguageCode& language);
    // The name offered for a report of its own beside the usual one, made from the marks file's name
    // without the words the correcting tool adds: "Chimie3B - notes.htm" gives
    // "Chimie3B - notes (finales).htm".
    static std::string NameAfterMarksFile(std::string_view marksFileName, const LanguageCode& language);

    // What a report cell holds, which decides how it is written.
    enum class CellContent {
        Number,
        Text,
        Mark,
        Verdict,
    };
    struct Cell {
        std::string_view text;
        CellContent content;
        // Typed by the teacher rather than read from the marks file.
        bool typed;
    };

    // The report's columns, in its order and in the interface language, and one row's cells.
    std::vector<std::string_view> ColumnHeaders(PaperNumbers paperNumbers) const;
    std::vector<Cell> RowCells(const CMarkRow& row, PaperNumbers paperNumbers) const;

    std::string Bytes(std::string_view title, PaperNumbers paperNumbers) const;

private:
    void AppendHeaders(std::string& bytes, std::string_view title, PaperNumbers paperNumbers) const;
    void AppendRow(std::string& bytes, const CMarkRow& row, PaperNumbers paperNumbers) const;
    void AppendStatistics(std::string& bytes) const;

    const CMarkTable& m_table;
    bool m_bHasIdentity;
    const LanguageCode& m_language;
};
