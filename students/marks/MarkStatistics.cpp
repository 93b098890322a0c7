/*
 * Gets the class figures in separate passes over the table's rows: AverageMark reads the mark
 * texts, CountVerdict the verdict words. MarkStatistics::Of joins them, so a row with an unknown
 * verdict can still move the average while it is missing from the counts.
 */
#include "students/marks/MarkStatistics.h"

#include "shared/marksfile/MarkWords.h"
#include "students/marks/CMarkTable.h"
#include "students/marks/MarkNumbers.h"

namespace {

double Percent(int part, int whole)
{
    // 100.0 comes first so that the division is not done in whole numbers: 1 of 3 gives 33.33, not
    // 0.
    return whole == 0 ? 0.0 : 100.0 * part / whole;
}

} // namespace

double AverageMark(const CMarkTable& table)
{
    double sum = 0;
    int present = 0;
    for (int i = 0; i < table.GetCount(); ++i) {
        const CMarkRow& row = *table.GetAt(i);
        // A mark that is not a number counts neither in the sum nor in the divisor.
        const std::optional<double> mark = MarkValue(row.m_strMark, row.m_bMarkTyped);
        if (!mark)
            continue;
        sum += *mark;
        if (!IsAbsentWord(row.m_strVerdict))
            ++present;
    }
    return present == 0 ? 0.0 : sum / present;
}

int CountVerdict(const CMarkTable& table, std::string_view word)
{
    int count = 0;
    for (int i = 0; i < table.GetCount(); ++i) {
        if (table.GetAt(i)->m_strVerdict == word)
            ++count;
    }
    return count;
}

MarkStatistics MarkStatistics::Of(const CMarkTable& table, const LanguageCode& language)
{
    const MarkWords& words = MarkWords::For(language);
    const int passed = CountVerdict(table, words.pass);
    const int failed = CountVerdict(table, words.fail);
    const int absent = CountVerdict(table, words.absent);
    MarkStatistics statistics;
    statistics.average = AverageMark(table);
    // With 12 passed, 6 failed and 2 absent, 20 are registered and 18 present (90 %); the 12
    // admitted are 66.67 % of the present and 60 % of the registered.
    statistics.registered = passed + failed + absent;
    statistics.present = passed + failed;
    statistics.presentOfRegistered = Percent(statistics.present, statistics.registered);
    statistics.admitted = passed;
    statistics.admittedOfPresent = Percent(passed, statistics.present);
    statistics.admittedOfRegistered = Percent(passed, statistics.registered);
    return statistics;
}
