#pragma once
// The columns of the marks file in their order: the one table that the writer walks to write the
// header and every row, and that the reader walks to read the rows back. A column holds its title in
// each language, whether only files with identity columns have it, how a row's cell is written and
// how the reader takes its text. The reader finds the table by two of the titles (the first name's,
// else the verdict's), matching their letters in order, so those titles are words it looks for.

#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"
#include "shared/marksfile/MarkWords.h"
#include "shared/marksfile/MarksRows.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

enum class IdentityColumns {
    Without,
    With,
};

enum class ColumnPresence {
    Always,
    WithIdentity, // the family and first name
};

enum class ColumnRows {
    All,
    PresentOnly, // an absent row's cell is a bare "-", which the reader does not read
};

// A cell as written: the text and the markup around it.
struct MarksCell {
    std::string text;
    std::string before = {};
    std::string after = {};
};

// How the reader takes a column's text: it scans for each pattern in turn (letters in order, as
// CMarksFileScanner matches them), then reads up to the delimiter.
struct CellReading {
    enum class EmptyCell {
        AsRead, // the closing tag that follows it, as the scanner reads an empty cell
        AsQuestionMark, // the names: a text beginning with "<" reads as "?"
    };
    std::array<std::string_view, 2> patterns; // an empty one is not scanned for
    char delimiter = '<';
    EmptyCell empty = EmptyCell::AsRead;
};

struct MarksColumn {
    std::string MarksFileRow::*text;
    LocalizedText title;
    ColumnPresence presence;
    ColumnRows rows;
    MarksCell (*cell)(const MarksRow& row, const MarkWords& words);
    CellReading reading;

    bool isIn(IdentityColumns identity) const
    {
        return presence == ColumnPresence::Always || identity == IdentityColumns::With;
    }
};

std::span<const MarksColumn> MarksColumns();
// In Ordalon's text order, as the marks file's words.
std::string_view MarksColumnTitle(const MarksColumn& column, const LanguageCode& language);
// The two titles by which the reader finds the table.
std::string_view FirstNameHeader(const LanguageCode& language);
std::string_view VerdictHeader(const LanguageCode& language);
