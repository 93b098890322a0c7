#pragma once
// The statistics workbook, "<project> - answers.xlsx" beside the answers file, from which it is made:
// a sheet of the answers, one row a page (number, name, the letters chosen in the end per question,
// points, mark out of 20); a sheet of statistics, one row a question (key, how many pages chose each
// answer, blanks, share right, discrimination), with the number of pages and the KR-20 reliability
// below and the suspicious questions highlighted, as they usually have a wrong key; and a chart
// sheet of the share right per question. The figures are QuestionStatistics'; the layout is this
// class's; the file format is platform/xlsx's, which writes its numbers in the C locale.

#include "creator/answers/AnswersFile.h"
#include "creator/answers/QuestionStatistics.h"
#include "platform/text/FileWriting.h"
#include "platform/xlsx/XlsxWriter.h"
#include "shared/LanguageCode.h"

#include <filesystem>
#include <string>
#include <vector>

class AnswersWorkbook {
public:
    // `key` holds the right letters of each question; `answerCount` the boxes a question has.
    AnswersWorkbook(const AnswersTable& table, const std::vector<std::string>& key, int answerCount,
        const LanguageCode& language);

    // " - answers.xlsx", " - réponses.xlsx", " - respuestas.xlsx" (Windows-1252).
    static std::string suffix(const LanguageCode& language);

    WorkbookContents contents() const;
    // Written whole, as every file of the programs; a workbook that could not be made is NotCreated.
    filewriting::WriteResult write(const std::filesystem::path& path) const;

private:
    WorkbookRows answerRows() const;
    WorkbookRows statisticsRows() const;

    const AnswersTable& m_table;
    int m_answerCount;
    LanguageCode m_language;
    ClassStatistics m_statistics;
};
