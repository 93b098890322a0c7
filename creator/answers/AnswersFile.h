#pragma once
// The answers file, "<project> - answers.csv" beside the marks file: what the reader saw on every page,
// box by box, and what the teacher settled where the reading was wrong or doubtful. One row a page in
// the order the pages were read: the scan and its page, the student number read ("?" for a doubtful
// digit column, empty when none was read), the name from the students file, one column a question
// with the letters read in alphabetical order ("" for none, "?" in the place of a doubtful box), the
// points, then the teacher's settled number and answers (empty where nothing was settled, "-" where
// the teacher settled that no box of the question is chosen).
//
// On disk: UTF-8 with a byte-order mark, CR LF line ends, comma-separated fields quoted as RFC 4180
// quotes them. Inside, every text is Windows-1252. The header words follow the language; the reader
// takes the header of any language. Writing the file to disk and reading it from disk
// are the caller's: this class turns pages into bytes and bytes into pages.

#include "shared/LanguageCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AnsweredPage {
    std::string scan; // the scan's path as given
    int page = 1;     // 1-based page in that scan
    std::string number;
    std::string name;
    std::vector<std::string> answers; // one a question
    double points = 0;
    std::string settledNumber;
    std::vector<std::string> settledAnswers; // one a question; empty where nothing was settled, else kNoBox or letters

    bool operator==(const AnsweredPage&) const = default;
};

struct AnswersTable {
    int questionCount = 0;
    std::vector<AnsweredPage> pages;

    bool operator==(const AnswersTable&) const = default;
};

// The rule a file broke, with the 1-based line where it broke it.
enum class AnswersFileRule {
    NoHeader,          // the file is empty
    BadHeader,         // the header is not Scan, Page, Number, Name, Q1…Qn, Points, Settled …
    TooManyQuestions,  // more questions than a sheet has
    UnclosedQuote,     // a quoted field runs to the end of the file
    TextAfterQuote,    // a closing quote is followed by something other than a comma or a line end
    WrongFieldCount,   // a row has not as many fields as the header
    BadPage,           // the page is not a whole number from 1
    BadNumber,         // a number holds something other than digits and "?"
    BadAnswer,         // an answer holds something other than capital letters A to E and "?", or a
                       // settled one other than letters or "-"
    BadPoints,         // the points are not a number
};

struct AnswersFileProblem {
    AnswersFileRule rule = AnswersFileRule::NoHeader;
    int line = 0;
};

class AnswersFile {
public:
    // A settled answer that chooses no box, told apart from an empty cell, which settles nothing.
    static constexpr std::string_view kNoBox = "-";
    static constexpr int kMostQuestions = 100;

    // " - answers.csv", " - réponses.csv", " - respuestas.csv" (Windows-1252).
    static std::string_view suffix(const LanguageCode& language);
    static std::string bytes(const AnswersTable& table, const LanguageCode& language);
    // The table, or the first rule the bytes break.
    static std::optional<AnswersTable> read(std::string_view bytes, AnswersFileProblem& problem);
    // "The answers file %1 cannot be read: line %2 …", in the language.
    static std::string problemText(const LanguageCode& language, std::string_view file, const AnswersFileProblem& problem);
};
