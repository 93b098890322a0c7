#pragma once
// The marks file that the marks editor reads: an HTML table with a header row and one row per
// student, in the words and markers of shared/MarkWords.h and in one language. A present row holds
// the student number, with identity columns the family and first name, the raw mark
// ("right/questions"), the mark out of 20 with two decimals and a point, the verdict (pass from
// 10), the doubt word and a link to the scan; an absent row holds the absent word, no link, and the
// mark "0.00" that the editor itself stores for a mark of -1: the class average adds every row's
// mark, absent ones included, so a -1 in the file would lower it. The editor finds its way by
// matching the header word's letters in order, so the bytes before the header hold none of them,
// and a file without identity columns must not hold the first-name header word's letters in order
// anywhere: when it would, its rows are written with empty identity columns instead, which the
// editor reads as "?". The same rows give the same bytes.

#include "shared/LanguageCode.h"

#include <string>
#include <vector>

struct MarksRow {
    std::string number = "?"; // Windows-1252 texts
    std::string familyName;
    std::string firstName;
    int right = 0;
    int questions = 0;
    bool absent = false;
    bool doubt = false;
    std::string link; // the scan's path and page, as written inside the quotes of the link
};

enum class IdentityColumns {
    Without,
    With,
};

std::string MarksFileBytes(const std::vector<MarksRow>& rows, IdentityColumns identity, const LanguageCode& language);
// "13.50": 20 x right / questions, rounded half up to two decimals.
std::string MarkOutOf20(int right, int questions);
