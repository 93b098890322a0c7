#pragma once
// The review of a class's pages once they are read, as the correcting window shows it and the
// teacher settles it: every box of a page as read (chosen, doubt, not chosen) or as the teacher
// clicked it, the number read or typed, the points and mark against the key, and the doubts left.
// The pages are listed doubts first, in the order they were read otherwise, and keep their places
// while the teacher works, so that a row settled does not jump away. What the teacher settled goes
// into the answers file's settled columns, and an earlier file's settled columns come back here.
// Reading the scans is the reader's; showing the review is the window's.

#include "creator/answers/AnswersFile.h"
#include "creator/reader/PageReader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class BoxLook {
    NotChosen,
    Chosen,
    Doubt,
};

struct ReviewPage {
    // The answers file's row: the letters and the number read, the name, and any settled cells.
    AnsweredPage row;
    // The boxes as read, by question, then by answer.
    std::vector<std::vector<BoxState>> boxes;
};

class CorrectionReview {
public:
    // `key` holds the right letters of each question, in alphabetical order.
    CorrectionReview(std::vector<ReviewPage> pages, std::vector<std::string> key);

    std::size_t pageCount() const { return m_pages.size(); }
    int questionCount() const { return static_cast<int>(m_key.size()); }
    // The page shown in a row of the list.
    std::size_t pageInRow(std::size_t row) const { return m_order.at(row); }
    const AnsweredPage& row(std::size_t page) const { return m_pages.at(page).row; }

    BoxLook look(std::size_t page, int question, int answer) const;
    bool isKey(int question, int answer) const;
    // A click on a box: a chosen box is no longer chosen, any other box is. The question's letters
    // are then the teacher's, and its doubt is gone.
    void toggle(std::size_t page, int question, int answer);
    // The number the teacher typed, digits only; an empty text gives back the number read.
    void setNumber(std::size_t page, const std::string& digits);
    // The number as it stands: typed, else read ("?" for a doubtful digit column).
    const std::string& number(std::size_t page) const;

    int points(std::size_t page) const;
    // "13.50", as the marks file writes it.
    std::string mark(std::size_t page) const;
    // The questions with a doubtful box the teacher has not settled, and a number not read whole
    // and not typed.
    int doubts(std::size_t page) const;
    // The first row after `row` (wrapping round, and from the first row when there is none) whose
    // page has doubts left; none once every doubt is settled.
    std::optional<std::size_t> nextDoubtRow(std::optional<std::size_t> row) const;

    // The answers file of the review: the rows as read, with the teacher's settled cells and the
    // points that follow from them.
    AnswersTable answers() const;

private:
    std::string chosenLetters(std::size_t page, int question) const;

    std::vector<ReviewPage> m_pages;
    std::vector<std::string> m_key;
    std::vector<std::size_t> m_order;
};
