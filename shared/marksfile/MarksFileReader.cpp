#include "shared/marksfile/MarksFileReader.h"

#include "shared/marksfile/CMarksFileScanner.h"
#include "shared/marksfile/MarkWords.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// The table's columns as its header shows them; none when neither title is found.
std::optional<IdentityColumns> FindHeader(CMarksFileScanner& scanner, const LanguageCode& language)
{
    scanner.Rewind();
    if (scanner.ScanFor(FirstNameHeader(language)) != -1)
        return IdentityColumns::With;
    scanner.Rewind();
    if (scanner.ScanFor(VerdictHeader(language)) != -1)
        return IdentityColumns::Without;
    return std::nullopt;
}

// Reads the column's text and returns what the scanner's last pattern returned.
std::int64_t ReadCell(CMarksFileScanner& scanner, const CellReading& reading, std::string& text)
{
    std::int64_t last = -1;
    for (const std::string_view pattern : reading.patterns) {
        if (!pattern.empty())
            last = scanner.ScanFor(pattern);
    }
    text = scanner.ReadUpTo(reading.delimiter);
    // An empty name cell reads as the closing tag that follows it.
    if (reading.empty == CellReading::EmptyCell::AsQuestionMark && !text.empty() && text.front() == '<')
        text = "?";
    return last;
}

// A row without a verdict, or with the absent word, has no link to read: an absent row's link cell
// is a bare "-", and the link marker's letters would be matched on into the next row.
bool HoldsCell(const MarksColumn& column, const MarksFileRow& row, const MarkWords& words)
{
    return column.rows == ColumnRows::All || (!row.verdict.empty() && row.verdict != words.absent);
}

// Reads the next row; false when the file ended inside it (its last pattern was not found), and the
// row is then incomplete.
bool ReadRow(CMarksFileScanner& scanner, const MarkWords& words, IdentityColumns identity, MarksFileRow& row)
{
    std::int64_t last = -1;
    for (const MarksColumn& column : MarksColumns()) {
        if (column.isIn(identity) && HoldsCell(column, row, words))
            last = ReadCell(scanner, column.reading, row.*column.text);
    }
    if (row.firstName != "?" && !row.firstName.empty() && row.firstName.back() == ' ')
        row.identityFlag = "(*)";
    return last != -1;
}

} // namespace

IdentityColumns ReadMarksFileRows(CMarksFileScanner& scanner, const LanguageCode& language,
    const std::function<void(MarksFileRow&& row)>& take)
{
    const std::optional<IdentityColumns> identity = FindHeader(scanner, language);
    if (!identity)
        return IdentityColumns::Without;
    const MarkWords& words = MarkWords::For(language);
    for (MarksFileRow row; ReadRow(scanner, words, *identity, row); row = {})
        take(std::move(row));
    return *identity;
}
