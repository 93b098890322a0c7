#include "shared/marksfile/MarksFileReader.h"

#include "shared/marksfile/CMarksFileScanner.h"
#include "shared/marksfile/MarkWords.h"
#include "students/marks/CMarkTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// An empty name cell reads as the closing tag that follows it.
std::string NameOrQuestionMark(std::string text)
{
    return !text.empty() && text.front() == '<' ? std::string("?") : text;
}

std::string ReadCell(CMarksFileScanner& scanner)
{
    scanner.ScanFor(kMarksCellMarker);
    return scanner.ReadUpTo('<');
}

bool FindHeader(CMarksFileScanner& scanner, const MarkWords& words, bool& hasIdentity)
{
    scanner.Rewind();
    hasIdentity = scanner.ScanFor(words.firstNameHeader) != -1;
    if (hasIdentity)
        return true;
    scanner.Rewind();
    return scanner.ScanFor(words.verdictHeader) != -1;
}

// Reads the next row; false when the file ended inside it, and the row is then incomplete.
bool ReadRow(CMarksFileScanner& scanner, const MarkWords& words, bool hasIdentity, CMarkRow& row)
{
    scanner.ScanFor(kMarksRowMarker);
    row.m_strNumber = scanner.ReadUpTo('<');
    if (hasIdentity) {
        row.m_strName = NameOrQuestionMark(ReadCell(scanner));
        const std::string firstName = ReadCell(scanner);
        row.m_strFirstName = NameOrQuestionMark(firstName);
        if (row.m_strFirstName != "?" && !firstName.empty() && firstName.back() == ' ')
            row.m_strIdentityFlag = "(*)";
    }
    row.m_strRawMark = ReadCell(scanner);
    row.m_strMark = ReadCell(scanner);
    scanner.ScanFor(kMarksCellMarker);
    scanner.ScanFor(">");
    row.m_strVerdict = scanner.ReadUpTo('<');
    scanner.ScanFor(kMarksCellMarker);
    std::int64_t last = scanner.ScanFor("i>");
    row.m_strDoubt = scanner.ReadUpTo('<');
    if (!row.m_strVerdict.empty() && row.m_strVerdict != words.absent) {
        last = scanner.ScanFor(kMarksLinkMarker);
        row.m_strScanLink = scanner.ReadUpTo('>');
    }
    return last != -1;
}

std::string FourDigits(int number)
{
    std::string digits = std::to_string(number);
    return digits.size() < 4 ? std::string(4 - digits.size(), '0') + digits : digits;
}

} // namespace

MarksReading ReadMarksFile(CMarksFileScanner& scanner, CMarkTable& table, const LanguageCode& language)
{
    const MarkWords& words = MarkWords::For(language);
    MarksReading reading;
    if (FindHeader(scanner, words, reading.bHasIdentity)) {
        for (auto row = std::make_unique<CMarkRow>(); ReadRow(scanner, words, reading.bHasIdentity, *row);
             row = std::make_unique<CMarkRow>()) {
            if (!table.Add(std::move(row)))
                ++reading.nRowsLeftOut;
        }
    }
    NumberPapers(table);
    return reading;
}

void NumberPapers(CMarkTable& table)
{
    std::vector<std::string_view> presentLinks;
    for (int i = 0; i < table.GetCount(); ++i) {
        if (!IsAbsentWord(table.GetAt(i)->m_strVerdict))
            presentLinks.push_back(table.GetAt(i)->m_strScanLink);
    }
    std::sort(presentLinks.begin(), presentLinks.end());
    for (int i = 0; i < table.GetCount(); ++i) {
        CMarkRow& row = *table.GetAt(i);
        if (IsAbsentWord(row.m_strVerdict)) {
            row.m_strPaper = "~";
            continue;
        }
        const auto lower = std::lower_bound(presentLinks.begin(), presentLinks.end(), std::string_view(row.m_strScanLink));
        row.m_strPaper = FourDigits(1 + static_cast<int>(lower - presentLinks.begin()));
    }
}
