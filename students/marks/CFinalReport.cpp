/*
 * Builds the final report page as one string of bytes and proposes names to save it under. Bytes
 * writes the title and the header row, then one row for each table row not marked deleted, then
 * the statistics, whose text also closes the table and the page. ColumnHeaders and RowCells decide
 * which columns there are and in what order; the append functions wrap what these return in
 * markup. The interface texts are Windows-1252 literals and go into the string unconverted, next
 * to the bytes of the marks file.
 */
#include "students/marks/CFinalReport.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/LocalizedText.h"
#include "shared/marksfile/MarkWords.h"
#include "students/marks/CMarkTable.h"
#include "students/marks/MarkNumbers.h"
#include "students/marks/MarkStatistics.h"

#include <vector>

namespace {

constexpr std::string_view kHeaderCell = "<th><align=\"CENTER\"><font color=\"#CC9933\">";
constexpr std::string_view kCell = "<th><align=\"CENTER\">";
constexpr std::string_view kCellEnd = "</th>";

// The three texts of each LocalizedText below stand in the order French, English, Spanish.
constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

// Replaces the two angle brackets and copies any other byte as it stands, the ampersand included:
// "a<b" becomes "a&lt;b". The reserved size is a starting point, since each replaced character
// grows from one byte to four.
std::string EscapeTyped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

void AppendCell(std::string& bytes, std::string_view text, bool typed)
{
    bytes += kCell;
    bytes += typed ? EscapeTyped(text) : std::string(text);
    bytes += kCellEnd;
}

void AppendHeader(std::string& bytes, std::string_view text)
{
    bytes += kHeaderCell;
    bytes += text;
    bytes += kCellEnd;
}

} // namespace

// The table and the language are kept by reference, so both must outlive the report object.
CFinalReport::CFinalReport(const CMarkTable& table, bool hasIdentity, const LanguageCode& language)
    : m_table(table)
    , m_bHasIdentity(hasIdentity)
    , m_language(language)
{
}

std::string_view CFinalReport::FileName(const LanguageCode& language)
{
    return LocalizedText { "Notes (finales).htm", "Marks (final).htm", "Notes (finales).htm" }.in(language, kOrder);
}

// Drops the extension, then one of the known endings, and joins what is left to the usual name. In
// English, "Exam - marks.htm" gives the stem "Exam" and the result "Exam - marks (final).htm". The
// endings of the three languages are tried whatever the interface language is, since the file may
// come from a run in another one.
std::string CFinalReport::NameAfterMarksFile(std::string_view marksFileName, const LanguageCode& language)
{
    // Without a dot, rfind gives npos and substr then keeps the whole name.
    std::string_view stem = marksFileName.substr(0, marksFileName.rfind('.'));
    for (const std::string_view added : { " - notes", " - marks", " - notas" }) {
        // The strict comparison keeps a stem that consists of the ending alone, so this loop can
        // never empty the stem.
        if (stem.size() > added.size() && stem.ends_with(added))
            stem.remove_suffix(added.size());
    }
    std::string name(FileName(language));
    // An empty name, or one such as ".htm", leaves no stem to build on, so the usual name is
    // returned with its capital.
    if (stem.empty())
        return name;
    // The arithmetic holds because the names from FileName begin with a capital from A to Z: "M"
    // becomes "m". A name with another first character would come out garbled.
    name.front() = static_cast<char>(name.front() - 'A' + 'a');
    return std::string(stem) + " - " + name;
}

// The order of the three parts is fixed by the markup: AppendHeaders opens the page and the table,
// and AppendStatistics closes them.
std::string CFinalReport::Bytes(std::string_view title, PaperNumbers paperNumbers) const
{
    std::string bytes;
    AppendHeaders(bytes, title, paperNumbers);
    for (int i = 0; i < m_table.GetCount(); ++i) {
        if (!m_table.GetAt(i)->m_bDeleted)
            AppendRow(bytes, *m_table.GetAt(i), paperNumbers);
    }
    AppendStatistics(bytes);
    return bytes;
}

// The conditions and the order here must match those of RowCells, or texts end up under the wrong
// header. The row has three columns at least, and six with both the identity and the paper number.
std::vector<std::string_view> CFinalReport::ColumnHeaders(PaperNumbers paperNumbers) const
{
    constexpr LocalizedText number { "Numéro d'étudiant"_w1252, "Student number"_w1252, "Número de matrícula"_w1252 };
    constexpr LocalizedText familyName { "Nom"_w1252, "Name"_w1252, "Apellido"_w1252 };
    constexpr LocalizedText firstName { "Prénom"_w1252, "First name"_w1252, "Nombre"_w1252 };
    constexpr LocalizedText mark { "Note sur 20"_w1252, "Mark (out of 20)"_w1252, "Nota sobre 20"_w1252 };
    constexpr LocalizedText verdict { "Verdict"_w1252, "Result"_w1252, "Sentencia"_w1252 };
    constexpr LocalizedText paperNumber { "Numéro de copie"_w1252, "Paper number"_w1252, "Núméro de copia"_w1252 };
    std::vector<std::string_view> headers { number.in(m_language, kOrder) };
    if (m_bHasIdentity) {
        headers.push_back(familyName.in(m_language, kOrder));
        headers.push_back(firstName.in(m_language, kOrder));
    }
    headers.push_back(mark.in(m_language, kOrder));
    headers.push_back(verdict.in(m_language, kOrder));
    if (paperNumbers == PaperNumbers::Written)
        headers.push_back(paperNumber.in(m_language, kOrder));
    return headers;
}

// The cells hold views into the row's own strings, so they are valid while the row exists and its
// texts stay unchanged. Verdict and paper number are passed as not typed, because CMarkRow keeps
// no typed flag for them.
std::vector<CFinalReport::Cell> CFinalReport::RowCells(const CMarkRow& row, PaperNumbers paperNumbers) const
{
    std::vector<Cell> cells { { row.m_strNumber, CellContent::Number, row.m_bNumberTyped } };
    if (m_bHasIdentity) {
        cells.push_back({ row.m_strName, CellContent::Text, row.m_bNameTyped });
        cells.push_back({ row.m_strFirstName, CellContent::Text, row.m_bFirstNameTyped });
    }
    cells.push_back({ row.m_strMark, CellContent::Mark, row.m_bMarkTyped });
    cells.push_back({ row.m_strVerdict, CellContent::Verdict, false });
    if (paperNumbers == PaperNumbers::Written)
        cells.push_back({ row.m_strPaper, CellContent::Text, false });
    return cells;
}

void CFinalReport::AppendHeaders(std::string& bytes, std::string_view title, PaperNumbers paperNumbers) const
{
    bytes += "<html><h1><p align=\"center\"><font color=\"#99FF33\"><b><u>";
    // The title comes from the teacher, so it is escaped without looking at a flag.
    bytes += EscapeTyped(title);
    bytes += "</u></b></font></p></h1><br><table bgcolor=\"#FFFFCC\" border=\"2\"><tr width=\"150\" height=\"25\">";
    for (const std::string_view header : ColumnHeaders(paperNumbers))
        AppendHeader(bytes, header);
    bytes += "</tr>";
}

void CFinalReport::AppendRow(std::string& bytes, const CMarkRow& row, PaperNumbers paperNumbers) const
{
    const MarkWords& words = MarkWords::For(m_language);
    bytes += "<tr width=\"150\" height=\"25\">";
    for (const Cell& cell : RowCells(row, paperNumbers)) {
        if (cell.content != CellContent::Verdict) {
            AppendCell(bytes, cell.text, cell.typed);
            continue;
        }
        bytes += kCell;
        // The verdict is compared exactly with the words of the report's language: red for the
        // fail word, blue for the pass word, magenta for any other text, an empty one included.
        bytes += cell.text == words.fail ? "<font color=\"#FF0000\">"
            : cell.text == words.pass    ? "<font color=\"#3399FF\">"
                                         : "<font color=\"#FF00FF\">";
        bytes += cell.text;
        bytes += kCellEnd;
    }
    bytes += "</tr>";
}

void CFinalReport::AppendStatistics(std::string& bytes) const
{
    // %1 the average, %2 registered, %3 present and %4 their share, %5 admitted and %6, %7 their shares
    // of the present and of the registered.
    constexpr LocalizedText pattern {
        "</table><br><br><u>Moyenne</u> (hors défaillants) = <b>%1 / 20</b><br>Inscrits : <b>%2</b><br>"
        "Présents : <b>%3</b> (%4 % des inscrits)<br>Admis : <b>%5</b> (%6 % des présents et %7 % des "
        "inscrits)<br></html>"_w1252,
        "</table><br><br><u>Average</u> (without including the not presents) = <b>%1 / 20</b><br>Listed : "
        "<b>%2</b><br>Presented : <b>%3</b> (%4 % of the listed)<br>Accepted : <b>%5</b> (%6 % of the "
        "presented and %7 % of the listed)<br></html>"_w1252,
        "</table><br><br><u>Media</u> (sin los no presentados) = <b>%1 / 20</b><br>Matriculados : <b>%2</b><br>"
        "Presentados : <b>%3</b> (%4 % de los matriculados)<br>Aprobado : <b>%5</b> (%6 % de los "
        "presentados %7 % de los matriculados)<br></html>"_w1252
    };
    const MarkStatistics statistics = MarkStatistics::Of(m_table, m_language);
    // The values fill %1 to %7 by position, so their order must follow the placeholders. The
    // patterns also hold plain percent signs, as in "(%4 % des inscrits)", which have to come
    // through the substitution unchanged.
    bytes += substitute(pattern.in(m_language, kOrder),
        { FormatTwoDecimals(statistics.average), std::to_string(statistics.registered), std::to_string(statistics.present),
            FormatTwoDecimals(statistics.presentOfRegistered), std::to_string(statistics.admitted),
            FormatTwoDecimals(statistics.admittedOfPresent), FormatTwoDecimals(statistics.admittedOfRegistered) });
}
