#pragma once
// Statistics per question over a class's answers file, the figures a teacher reads to find a badly
// worded question or a wrong key: how many chose each answer or none, the share right (difficulty),
// the discrimination, and the class's KR-20 reliability. A page's answer is the teacher's where one
// was settled, else what was read, a doubtful box counting as not chosen, as in the marks.
//
// The discrimination is the point-biserial correlation of the question with the rest of the mark:
// the right answers to the other questions, so that the question does not correlate with itself.
// Variances are those of the class itself (divided by its size), as KR-20 takes them. Laying the
// figures out in a workbook is the caller's.

#include "creator/answers/AnswersFile.h"

#include <optional>
#include <string>
#include <vector>

struct QuestionStatistics {
    std::string key;
    std::vector<int> choices; // how many pages chose each answer, A first
    int blank = 0; // pages that chose no answer
    int right = 0;
    double difficulty = 0; // the share of pages right
    // None when the question or the rest of the mark is the same on every page.
    std::optional<double> discrimination;
    // Usually a wrong key: a negative discrimination, or a right answer that no page gave.
    bool suspicious = false;
};

struct ClassStatistics {
    int pageCount = 0;
    std::vector<QuestionStatistics> questions;
    // None with fewer than two questions or when every page has the same mark.
    std::optional<double> reliability;
};

// The letters the page chose for a question, in the end: settled, else read without its doubts.
std::string ChosenLetters(const AnsweredPage& page, int question);

// `key` holds the right letters of each question; `answerCount` the boxes a question has (2 to 5).
ClassStatistics ComputeClassStatistics(const AnswersTable& table, const std::vector<std::string>& key, int answerCount);
