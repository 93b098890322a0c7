#include "shared/marksfile/MarksFileWriter.h"

#include "platform/text/Cp1252.h"
#include "shared/marksfile/MarkWords.h"

#include <array>
#include <string_view>

namespace {

// The column titles that the editor does not look for; the two it looks for are MarkWords'.
struct ColumnTitles {
    std::string_view number, familyName, rawMark, mark, doubt, paper;
};

constexpr ColumnTitles kFrenchTitles { "Numéro"_w1252, "Nom", "Note brute", "Note sur 20", "Doute", "Copie" };
constexpr ColumnTitles kEnglishTitles { "Student number", "Name", "Points", "Mark", "Doubt", "Paper" };
constexpr ColumnTitles kSpanishTitles { "Matrícula"_w1252, "Apellidos", "Puntos", "Nota", "Duda", "Copia" };

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPassColour = "#3399FF";
constexpr std::string_view kFailColour = "#FF0000";
constexpr std::string_view kAbsentColour = "#FF00FF";

class HtmlRows {
public:
    void beginRow() { m_bytes += "<tr width=\"150\" height=\"25\">"; }
    void endRow()
    {
        m_bytes += "</tr>";
        m_bytes += kLineEnd;
    }
    void cell(std::string_view text, std::string_view before = {}, std::string_view after = {})
    {
        m_bytes += "<th>";
        m_bytes += kMarksCellMarker;
        m_bytes += before;
        m_bytes += text;
        m_bytes += after;
        m_bytes += "</th>";
    }
    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

void WriteHeader(HtmlRows& html, const MarkWords& words, const ColumnTitles& titles, IdentityColumns identity)
{
    html.beginRow();
    html.cell(titles.number);
    if (identity == IdentityColumns::With) {
        html.cell(titles.familyName);
        html.cell(words.firstNameHeader);
    }
    html.cell(titles.rawMark);
    html.cell(titles.mark);
    html.cell(words.verdictHeader);
    html.cell(titles.doubt);
    html.cell(titles.paper);
    html.endRow();
}

void WriteRow(HtmlRows& html, const MarksRow& row, const MarkWords& words, IdentityColumns identity)
{
    const bool pass = 2 * row.right >= row.questions;
    html.beginRow();
    html.cell(row.number);
    if (identity == IdentityColumns::With) {
        html.cell(row.familyName);
        html.cell(row.firstName);
    }
    html.cell(std::to_string(row.absent ? 0 : row.right) + "/" + std::to_string(row.questions));
    html.cell(MarkOutOf20(row.absent ? 0 : row.right, row.questions));
    const std::string_view verdict = row.absent ? words.absent : pass ? words.pass : words.fail;
    const std::string_view colour = row.absent ? kAbsentColour : pass ? kPassColour : kFailColour;
    html.cell(verdict, "<font color=\"" + std::string(colour) + "\">", "</font>");
    html.cell(row.doubt ? words.yes : words.no, "<i>", "</i>");
    if (row.absent)
        html.cell("-");
    else
        html.cell(row.link, "<a href=\"", "\">" + row.link + "</a>");
    html.endRow();
}

std::string FileBytes(const std::vector<MarksRow>& rows, IdentityColumns identity, const LanguageCode& language)
{
    const MarkWords& words = MarkWords::For(language);
    const ColumnTitles& titles
        = ChooseText(language, TextOrder::FrenchEnglishElseSpanish, kFrenchTitles, kEnglishTitles, kSpanishTitles);
    HtmlRows html;
    html.bytes() = std::string("<html><body>") + std::string(kLineEnd) + "<table border=\"1\">" + std::string(kLineEnd);
    WriteHeader(html, words, titles, identity);
    for (const MarksRow& row : rows)
        WriteRow(html, row, words, identity);
    html.bytes() += "</table></body></html>";
    html.bytes() += kLineEnd;
    return html.bytes();
}

// Whether the letters of `word` occur in this order in the bytes, others between them allowed.
bool HoldsInOrder(std::string_view bytes, std::string_view word)
{
    std::size_t matched = 0;
    for (std::size_t i = 0; i < bytes.size() && matched < word.size(); ++i) {
        if (bytes[i] == word[matched])
            ++matched;
    }
    return matched == word.size();
}

} // namespace

std::string MarksFileBytes(const std::vector<MarksRow>& rows, IdentityColumns identity, const LanguageCode& language)
{
    std::string bytes = FileBytes(rows, identity, language);
    if (identity == IdentityColumns::Without && HoldsInOrder(bytes, MarkWords::For(language).firstNameHeader))
        bytes = FileBytes(rows, IdentityColumns::With, language);
    return bytes;
}

std::string MarkOutOf20(int right, int questions)
{
    if (questions <= 0)
        return "0.00";
    const long long hundredths = (4000LL * right + questions) / (2LL * questions);
    const long long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}
