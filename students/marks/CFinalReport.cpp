#include "students/marks/CFinalReport.h"

#include "platform/text/Cp1252.h"
#include "students/marks/CMarkTable.h"
#include "students/marks/MarkNumbers.h"
#include "students/marks/MarkStatistics.h"
#include "shared/MarkWords.h"

#include <vector>

namespace {

constexpr std::string_view kHeaderCell = "<th><align=\"CENTER\"><font color=\"#CC9933\">";
constexpr std::string_view kCell = "<th><align=\"CENTER\">";
constexpr std::string_view kCellEnd = "</th>";

std::string_view Choose(const LanguageCode& language, std::string_view french, std::string_view english, std::string_view spanish)
{
    return ChooseText(language, TextOrder::FrenchEnglishElseSpanish, french, english, spanish);
}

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

// Writes the format as printf would in the C locale, each "%.2lf" or "%d" taking the next of the
// values, which are already formatted.
void AppendFormatted(std::string& bytes, std::string_view format, const std::vector<std::string>& values)
{
    auto value = values.begin();
    for (std::size_t i = 0; i < format.size();) {
        if (format.substr(i, 2) == "%%") {
            bytes += '%';
            i += 2;
        } else if (format.substr(i, 5) == "%.2lf" || format.substr(i, 2) == "%d") {
            bytes += *value++;
            i += format[i + 1] == 'd' ? 2 : 5;
        } else {
            bytes += format[i++];
        }
    }
}

} // namespace

CFinalReport::CFinalReport(const CMarkTable& table, bool hasIdentity, const LanguageCode& language)
    : m_table(table)
    , m_bHasIdentity(hasIdentity)
    , m_language(language)
{
}

std::string_view CFinalReport::FileName(const LanguageCode& language)
{
    return Choose(language, "Notes (finales).htm", "Marks (final).htm", "Notes (finales).htm");
}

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

std::vector<std::string_view> CFinalReport::ColumnHeaders(PaperNumbers paperNumbers) const
{
    std::vector<std::string_view> headers { Choose(m_language, "Numéro d'étudiant"_w1252, "Student number"_w1252,
        "Número de matrícula"_w1252) };
    if (m_bHasIdentity) {
        headers.push_back(Choose(m_language, "Nom"_w1252, "Name"_w1252, "Apellido"_w1252));
        headers.push_back(Choose(m_language, "Prénom"_w1252, "First name"_w1252, "Nombre"_w1252));
    }
    headers.push_back(Choose(m_language, "Note sur 20"_w1252, "Mark (out of 20)"_w1252, "Nota sobre 20"_w1252));
    headers.push_back(Choose(m_language, "Verdict"_w1252, "Result"_w1252, "Sentencia"_w1252));
    if (paperNumbers == PaperNumbers::Written)
        headers.push_back(Choose(m_language, "Numéro de copie"_w1252, "Paper number"_w1252, "Núméro de copia"_w1252));
    return headers;
}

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
    const MarkStatistics statistics = MarkStatistics::Of(m_table, m_language);
    const std::string_view format = Choose(m_language,
        "</table><br><br><u>Moyenne</u> (hors défaillants) = <b>%.2lf / 20</b><br>Inscrits : <b>%d</b><br>"
        "Présents : <b>%d</b> (%.2lf %% des inscrits)<br>Admis : <b>%d</b> (%.2lf %% des présents et %.2lf %% des "
        "inscrits)<br></html>"_w1252,
        "</table><br><br><u>Average</u> (without including the not presents) = <b>%.2lf / 20</b><br>Listed : "
        "<b>%d</b><br>Presented : <b>%d</b> (%.2lf %% of the listed)<br>Accepted : <b>%d</b> (%.2lf %% of the "
        "presented and %.2lf %% of the listed)<br></html>"_w1252,
        "</table><br><br><u>Media</u> (sin los no presentados) = <b>%.2lf / 20</b><br>Matriculados : <b>%d</b><br>"
        "Presentados : <b>%d</b> (%.2lf %% de los matriculados)<br>Aprobado : <b>%d</b> (%.2lf %% de los "
        "presentados %.2lf %% de los matriculados)<br></html>"_w1252);
    AppendFormatted(bytes, format,
        { FormatTwoDecimals(statistics.average), std::to_string(statistics.registered), std::to_string(statistics.present),
            FormatTwoDecimals(statistics.presentOfRegistered), std::to_string(statistics.admitted),
            FormatTwoDecimals(statistics.admittedOfPresent), FormatTwoDecimals(statistics.admittedOfRegistered) });
}

std::optional<CFileError> CFinalReport::Write(const std::filesystem::path& path, std::string_view title, PaperNumbers paperNumbers) const
{
    return WriteEditorFile(path, Bytes(title, paperNumbers));
}
