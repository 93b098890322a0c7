#pragma once
// The two sides of a marks file's row. MarksRow is what the correcting tool knows of a student and
// writes; MarksFileRow is what the marks editor reads back: the texts of the cells as the file
// holds them, whoever wrote it, since the editor also reads the original correcting program's files.

#include <string>

struct MarksRow {
    std::string number = "?"; // Windows-1252 texts
    std::string familyName;
    std::string firstName;
    int right = 0;
    int questions = 0;
    bool absent = false;
    bool doubt = false;
    std::string link; // the scan's path and page, as MarksFileLink writes them inside the quotes of the link
};

struct MarksFileRow {
    std::string number; // Windows-1252 texts
    std::string familyName;
    std::string firstName;
    std::string rawMark;
    std::string mark;
    std::string verdict;
    std::string doubt;
    std::string link; // with its quotes, as the reader reads up to the end of the tag
    // "(*)" when the first name read ends with a space, the original's sign of a doubtful identity.
    std::string identityFlag;
};
