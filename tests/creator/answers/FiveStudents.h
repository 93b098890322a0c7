#pragma once
// A class whose statistics are worked out by hand, shared by the tests of the figures and of the
// workbook that lays them out.

#include "creator/answers/AnswersFile.h"

#include <string>
#include <vector>

inline AnsweredPage Page(std::vector<std::string> read, std::vector<std::string> settled = {})
{
    AnsweredPage page;
    page.answers = std::move(read);
    page.settledAnswers = std::move(settled);
    return page;
}

// Five students, four questions of four answers, key A B C D. The fourth and fifth students' second
// answers were settled by the teacher as C; the fifth's first answer was read "B?" (B and a doubt).
// In the end the class answered:
//   Q1 A A A A B   right 1 1 1 1 0
//   Q2 B B B C C   right 1 1 1 0 0
//   Q3 C C A A -   right 1 1 0 0 0
//   Q4 D A A B D   right 1 0 0 0 1
// so the marks are 4 3 2 1 1 (mean 2.2, variance 6.8 / 5 = 1.36) and the shares right .8 .6 .4 .4.
inline AnswersTable FiveStudents()
{
    AnswersTable table;
    table.questionCount = 4;
    table.pages = {
        Page({ "A", "B", "C", "D" }),
        Page({ "A", "B", "C", "A" }),
        Page({ "A", "B", "A", "A" }),
        Page({ "A", "", "A", "B" }, { "", "C", "", "" }),
        Page({ "B?", "?", "", "D" }, { "", "C", "", "" }),
    };
    return table;
}
