/*
 * Moves the rows of a marks file into the table as the reader delivers them, then numbers the
 * papers of the whole table. A paper's number is the rank of its scan link among the links of the
 * students not absent, so it can only be given once the rows are all in.
 */
#include "students/marks/MarksTableReading.h"

#include "shared/marksfile/MarkWords.h"
#include "shared/marksfile/MarksFileReader.h"
#include "students/marks/CMarkTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::unique_ptr<CMarkRow> TableRow(MarksFileRow&& read)
{
    auto row = std::make_unique<CMarkRow>();
    row->m_strNumber = std::move(read.number);
    row->m_strName = std::move(read.familyName);
    row->m_strFirstName = std::move(read.firstName);
    row->m_strIdentityFlag = std::move(read.identityFlag);
    row->m_strRawMark = std::move(read.rawMark);
    row->m_strMark = std::move(read.mark);
    row->m_strVerdict = std::move(read.verdict);
    row->m_strDoubt = std::move(read.doubt);
    row->m_strScanLink = std::move(read.link);
    return row;
}

std::string FourDigits(int number)
{
    std::string digits = std::to_string(number);
    return digits.size() < 4 ? std::string(4 - digits.size(), '0') + digits : digits;
}

} // namespace

MarksReading AppendMarksFileRows(CMarksFileScanner& scanner, CMarkTable& table, const LanguageCode& language)
{
    MarksReading reading;
    const IdentityColumns identity = ReadMarksFileRows(scanner, language, [&](MarksFileRow&& row) {
        // The callback cannot stop the reader, so each row that Add refuses is dropped and
        // counted.
        if (!table.Add(TableRow(std::move(row))))
            ++reading.nRowsLeftOut;
    });
    reading.bHasIdentity = identity == IdentityColumns::With;
    NumberPapers(table);
    return reading;
}

void NumberPapers(CMarkTable& table)
{
    // The views point into the rows' own link texts, so no link may change before the last search;
    // the second loop writes only m_strPaper.
    std::vector<std::string_view> presentLinks;
    for (int i = 0; i < table.GetCount(); ++i) {
        if (!IsAbsentWord(table.GetAt(i)->m_strVerdict))
            presentLinks.push_back(table.GetAt(i)->m_strScanLink);
    }
    std::sort(presentLinks.begin(), presentLinks.end());
    for (int i = 0; i < table.GetCount(); ++i) {
        CMarkRow& row = *table.GetAt(i);
        const auto lower = std::lower_bound(presentLinks.begin(), presentLinks.end(), std::string_view(row.m_strScanLink));
        // Rows with the same link share a number and the next link skips ahead: links a, a, b give
        // 0001, 0001, 0003.
        row.m_strPaper = IsAbsentWord(row.m_strVerdict) ? std::string("~") : FourDigits(1 + static_cast<int>(lower - presentLinks.begin()));
    }
}
