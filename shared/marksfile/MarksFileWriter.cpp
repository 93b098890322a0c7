/*
 * Builds the page as one string: opening tags, the header row, a row for each student, closing
 * tags. The header and the rows walk the same column table with the same identity choice, which
 * keeps the titles above their cells. MarksFileBytes then searches the result as the reader would
 * and, on a false first-name header, builds it again with identity columns.
 */
#include "shared/marksfile/MarksFileWriter.h"

#include "shared/marksfile/MarkWords.h"

#include <string_view>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The end of one row, the start of the next and its first cell must together hold the characters
// of kMarksRowMarker in order, so a tag changed here needs the marker changed too. Texts are added
// as they come: any encoding is done by the column functions.
class HtmlRows {
public:
    void beginRow() { m_bytes += "<tr width=\"150\" height=\"25\">"; }
    void endRow()
    {
        m_bytes += "</tr>";
        m_bytes += kLineEnd;
    }
    void cell(const MarksCell& cell)
    {
        m_bytes += "<th>";
        m_bytes += kMarksCellMarker;
        m_bytes += cell.before;
        m_bytes += cell.text;
        m_bytes += cell.after;
        m_bytes += "</th>";
    }
    std::string& bytes() { return m_bytes; }

private:
    std::string m_bytes;
};

void WriteHeader(HtmlRows& html, IdentityColumns identity, const LanguageCode& language)
{
    html.beginRow();
    for (const MarksColumn& column : MarksColumns()) {
        if (column.isIn(identity))
            html.cell({ std::string(MarksColumnTitle(column, language)) });
    }
    html.endRow();
}

void WriteRow(HtmlRows& html, const MarksRow& row, const MarkWords& words, IdentityColumns identity)
{
    html.beginRow();
    for (const MarksColumn& column : MarksColumns()) {
        if (!column.isIn(identity))
            continue;
        // The cell is written all the same, so the row keeps as many cells as the header.
        if (row.absent && column.rows == ColumnRows::PresentOnly)
            html.cell({ "-" });
        else
            html.cell(column.cell(row, words));
    }
    html.endRow();
}

std::string FileBytes(const std::vector<MarksRow>& rows, IdentityColumns identity, const LanguageCode& language)
{
    const MarkWords& words = MarkWords::For(language);
    HtmlRows html;
    html.bytes() = std::string("<html><body>") + std::string(kLineEnd) + "<table border=\"1\">" + std::string(kLineEnd);
    WriteHeader(html, identity, language);
    for (const MarksRow& row : rows)
        WriteRow(html, row, words, identity);
    html.bytes() += "</table></body></html>";
    html.bytes() += kLineEnd;
    return html.bytes();
}

// Whether the letters of `word` occur in this order in the bytes, others between them allowed.
bool HoldsInOrder(std::string_view bytes, std::string_view word)
{
    // Follows the matching rule of CMarksFileScanner::ScanFor and has to stay in step with it.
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
    if (identity == IdentityColumns::Without && HoldsInOrder(bytes, FirstNameHeader(language)))
        bytes = FileBytes(rows, IdentityColumns::With, language);
    return bytes;
}

std::string MarkOutOf20(int right, int questions)
{
    if (questions <= 0)
        return "0.00";
    // Adding half the divisor rounds half up: 1 of 32 is 62.5 hundredths, and (4000 + 32) / 64
    // gives 63, so "0.63".
    const long long hundredths = (4000LL * right + questions) / (2LL * questions);
    const long long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}
