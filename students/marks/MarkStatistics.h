#pragma once
// The class statistics of the final report, over every row of the marks table, deleted rows
// included. A division by no student gives 0 rather than a meaningless number.

#include "shared/LanguageCode.h"

#include <string_view>

class CMarkTable;

// The sum of every row's mark divided by the number of rows not absent; absent students add their
// mark to the sum but do not count in the divisor, and a mark that is not a number counts in neither.
double AverageMark(const CMarkTable& table);
int CountVerdict(const CMarkTable& table, std::string_view word);

struct MarkStatistics {
    double average = 0;
    int registered = 0;
    int present = 0;
    double presentOfRegistered = 0;
    int admitted = 0;
    double admittedOfPresent = 0;
    double admittedOfRegistered = 0;

    // Counts the verdict words of the interface language; a row holding another word counts nowhere.
    static MarkStatistics Of(const CMarkTable& table, const LanguageCode& language);
};
