/*
 * Turns a student's row into the text and markup of each cell, and keeps the table that ties every
 * column to its titles, its writing function and the patterns that read it back. A cell's markup
 * and its patterns describe the same bytes, so they have to change together. The table's order is
 * that of the cells in a row and also of the reader's scans, which move only forward through the
 * rows.
 */
#include "shared/marksfile/MarksColumns.h"

#include "platform/text/Cp1252.h"
#include "shared/marksfile/MarksFileTexts.h"
#include "shared/marksfile/MarksFileWriter.h"


namespace {

constexpr std::string_view kPassColour = "#3399FF";
constexpr std::string_view kFailColour = "#FF0000";
constexpr std::string_view kAbsentColour = "#FF00FF";

MarksCell Number(const MarksRow& row, const MarkWords&)
{
    return { MarksFileName(row.number) };
}

MarksCell FamilyName(const MarksRow& row, const MarkWords&)
{
    return { MarksFileName(row.familyName) };
}

MarksCell FirstName(const MarksRow& row, const MarkWords&)
{
    return { MarksFileName(row.firstName) };
}

// An absent row counts no right answer, whatever its pages held.
int RightAnswers(const MarksRow& row)
{
    return row.absent ? 0 : row.right;
}

MarksCell RawMark(const MarksRow& row, const MarkWords&)
{
    return { std::to_string(RightAnswers(row)) + "/" + std::to_string(row.questions) };
}

MarksCell Mark(const MarksRow& row, const MarkWords&)
{
    return { MarkOutOf20(RightAnswers(row), row.questions) };
}

MarksCell Verdict(const MarksRow& row, const MarkWords& words)
{
    // Doubling keeps the test in whole numbers: 4 right of 7 passes (8 >= 7), 3 of 7 does not (6 <
    // 7).
    const bool pass = 2 * row.right >= row.questions;
    const std::string_view verdict = row.absent ? words.absent : pass ? words.pass : words.fail;
    const std::string_view colour = row.absent ? kAbsentColour : pass ? kPassColour : kFailColour;
    return { std::string(verdict), "<font color=\"" + std::string(colour) + "\">", "</font>" };
}

MarksCell Doubt(const MarksRow& row, const MarkWords& words)
{
    return { std::string(row.doubt ? words.yes : words.no), "<i>", "</i>" };
}

MarksCell Link(const MarksRow& row, const MarkWords&)
{
    // The visible text is the encoded link too, so it brings no angle bracket of its own into the
    // cell.
    const std::string link = MarksFileSafeLink(row.link);
    return { link, "<a href=\"", "\">" + link + "</a>" };
}

constexpr CellReading kCell { { kMarksCellMarker } };
// An empty name cell would come back as "</th>". MarksFileName leaves no "<" in a name written
// here, so a leading "<" cannot be the start of such a name.
constexpr CellReading kNameCell { { kMarksCellMarker }, '<', CellReading::EmptyCell::AsQuestionMark };

// The number stands first because its pattern begins with the closing tag of the row before; the
// header row's closing tag serves for the first student. The verdict has to precede the link,
// since the reader decides from the verdict already read whether the row has a link.
constexpr MarksColumn kColumns[] = {
    { &MarksFileRow::number, { "Numéro"_w1252, "Student number", "Matrícula"_w1252 }, ColumnPresence::Always, ColumnRows::All,
        Number, { { kMarksRowMarker } } },
    { &MarksFileRow::familyName, { "Nom", "Name", "Apellidos" }, ColumnPresence::WithIdentity, ColumnRows::All, FamilyName,
        kNameCell },
    { &MarksFileRow::firstName, { "Prenom", "First name", "Nombre" }, ColumnPresence::WithIdentity, ColumnRows::All, FirstName,
        kNameCell },
    { &MarksFileRow::rawMark, { "Note brute", "Points", "Puntos" }, ColumnPresence::Always, ColumnRows::All, RawMark, kCell },
    { &MarksFileRow::mark, { "Note sur 20", "Mark", "Nota" }, ColumnPresence::Always, ColumnRows::All, Mark, kCell },
    // The verdict's text follows its font tag, the doubt's its italic tag.
    { &MarksFileRow::verdict, { "Verdict", "Result", "Sentencia" }, ColumnPresence::Always, ColumnRows::All, Verdict,
        { { kMarksCellMarker, ">" } } },
    { &MarksFileRow::doubt, { "Doute", "Doubt", "Duda" }, ColumnPresence::Always, ColumnRows::All, Doubt,
        { { kMarksCellMarker, "i>" } } },
    { &MarksFileRow::link, { "Copie", "Paper", "Copia" }, ColumnPresence::Always, ColumnRows::PresentOnly, Link,
        { { kMarksLinkMarker }, '>' } },
};

// Runs while compiling, so the two titles the reader looks for follow their columns wherever they
// stand in the table.
constexpr const MarksColumn* ColumnOf(std::string MarksFileRow::*text)
{
    for (const MarksColumn& column : kColumns) {
        if (column.text == text)
            return &column;
    }
    return nullptr;
}

// A table without either column does not compile: the reference would be bound through a null pointer.
constexpr const MarksColumn& kFirstNameColumn = *ColumnOf(&MarksFileRow::firstName);
constexpr const MarksColumn& kVerdictColumn = *ColumnOf(&MarksFileRow::verdict);

} // namespace

std::span<const MarksColumn> MarksColumns()
{
    return kColumns;
}

std::string_view MarksColumnTitle(const MarksColumn& column, const LanguageCode& language)
{
    return column.title.in(language, TextOrder::FrenchEnglishElseSpanish);
}

std::string_view FirstNameHeader(const LanguageCode& language)
{
    return MarksColumnTitle(kFirstNameColumn, language);
}

std::string_view VerdictHeader(const LanguageCode& language)
{
    return MarksColumnTitle(kVerdictColumn, language);
}
