/*
 * Builds an Excel workbook from the answers table: a sheet with a row for each page, a sheet of
 * statistics for each question, and a chart of the share of right answers. The constructor
 * computes the statistics once, contents() puts the sheets and the chart together from them, and
 * write() turns the result into bytes and saves it. The chart finds its figures by row and column
 * number in the statistics sheet, so the layout in statisticsRows() and the numbers in contents()
 * must change together.
 */
#include "creator/answers/AnswersWorkbook.h"

#include "platform/text/Cp1252.h"
#include "shared/marksfile/MarksFileWriter.h"

#include <charconv>
#include <cmath>

namespace {

constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

struct Words {
    LocalizedText answers { "Réponses"_w1252, "Answers", "Respuestas" };
    LocalizedText statistics { "Statistiques", "Statistics", "Estadísticas"_w1252 };
    LocalizedText chart { "Réussite"_w1252, "Share right", "Aciertos" };
    LocalizedText number { "Numéro"_w1252, "Number", "Número"_w1252 };
    LocalizedText name { "Nom", "Name", "Nombre" };
    LocalizedText questionShort { "Q", "Q", "P" };
    LocalizedText points { "Points", "Points", "Puntos" };
    LocalizedText mark { "Note sur 20", "Mark (out of 20)", "Nota sobre 20" };
    LocalizedText question { "Question", "Question", "Pregunta" };
    LocalizedText key { "Clé"_w1252, "Key", "Clave" };
    LocalizedText blank { "Sans réponse"_w1252, "Blank", "En blanco" };
    LocalizedText shareRight { "Part de réussite"_w1252, "Share right", "Proporción de aciertos"_w1252 };
    LocalizedText discrimination { "Discrimination", "Discrimination", "Discriminación"_w1252 };
    LocalizedText pages { "Pages lues", "Pages read", "Páginas leídas"_w1252 };
    LocalizedText reliability { "Fidélité (KR-20)"_w1252, "Reliability (KR-20)", "Fiabilidad (KR-20)" };
    LocalizedText discriminationIs { "Discrimination : corrélation bisériale de point de la question avec le reste de la note."_w1252,
        "Discrimination: the point-biserial correlation of the question with the rest of the mark.",
        "Discriminación: correlación biserial puntual de la pregunta con el resto de la nota."_w1252 };
    LocalizedText highlightedAre { "En couleur : discrimination négative ou bonne réponse choisie par personne ; vérifiez la clé."_w1252,
        "Coloured: a negative discrimination or a right answer nobody chose; check the key.",
        "En color: discriminación negativa o respuesta correcta que nadie eligió; compruebe la clave."_w1252 };
    LocalizedText chartTitle { "Part de réussite par question"_w1252, "Share right per question",
        "Proporción de aciertos por pregunta"_w1252 };
};
constexpr Words kWords;

// The statistics sheet's rows before the first question's: its header.
constexpr std::size_t kStatisticsHeaderRows = 1;

std::string Word(const LocalizedText& text, const LanguageCode& language)
{
    return std::string(text.in(language, kOrder));
}

// A cell holds either a text or a number. An empty text with no number is how a figure that does
// not exist is shown.
WorkbookCell Text(std::string text)
{
    return { std::move(text), std::nullopt };
}

WorkbookCell Number(double value)
{
    return { {}, value };
}

// The mark as the marks file writes it, to two decimals, so that both say the same.
WorkbookCell Mark(double points, int questionCount)
{
    // MarkOutOf20 takes whole points, so lround rounds first, halves away from zero: 12.5 becomes
    // 13. Its text is then read back into a double, so that the cell holds a number and not a
    // text.
    const std::string text = MarkOutOf20(static_cast<int>(std::lround(points)), questionCount);
    double mark = 0;
    std::from_chars(text.data(), text.data() + text.size(), mark);
    return Number(mark);
}

// Questions count from 0 in the code and from 1 in the sheets: question 0 is "Q1", or "P1" in
// Spanish.
std::string QuestionName(int question, const LanguageCode& language)
{
    return Word(kWords.questionShort, language) + std::to_string(question + 1);
}

} // namespace

AnswersWorkbook::AnswersWorkbook(const AnswersTable& table, const std::vector<std::string>& key, int answerCount,
    const LanguageCode& language)
    : m_table(table)
    , m_answerCount(answerCount)
    , m_language(language)
    , m_statistics(ComputeClassStatistics(table, key, answerCount))
{
}

std::string AnswersWorkbook::suffix(const LanguageCode& language)
{
    // Derived from the CSV file's suffix so that both names stay alike in each language: " -
    // answers.csv" gives " - answers.xlsx".
    const std::string_view csv = AnswersFile::suffix(language);
    return std::string(csv.substr(0, csv.rfind('.'))) + ".xlsx";
}

WorkbookContents AnswersWorkbook::contents() const
{
    WorkbookContents contents;
    contents.sheetName = Word(kWords.answers, m_language);
    contents.rows = answerRows();
    contents.furtherSheets.push_back({ Word(kWords.statistics, m_language), statisticsRows() });

    ColumnChart& chart = contents.chart;
    chart.sheetName = Word(kWords.chart, m_language);
    chart.title = Word(kWords.chartTitle, m_language);
    chart.categoryAxisTitle = Word(kWords.question, m_language);
    chart.valueAxisTitle = Word(kWords.shareRight, m_language);
    // Sheets count from 0 with the answers sheet first, so 1 is the statistics sheet pushed just
    // above.
    chart.dataSheet = 1;
    chart.firstRow = kStatisticsHeaderRows;
    // Twenty questions fill rows 1 to 20, below the header in row 0. With no question at all, max
    // keeps the range at the single row 1; without it the last row would be 0, before the first.
    chart.lastRow = kStatisticsHeaderRows + std::max<std::size_t>(m_statistics.questions.size(), 1) - 1;
    chart.categoryColumn = 0;
    // Skips the question and key columns, one column for each possible answer, and the blank
    // column. With five answers that is 2 + 5 + 1 = 8, the share right.
    chart.valueColumn = 2 + static_cast<std::size_t>(m_answerCount) + 1;
    chart.valueStep = 0.2;
    chart.valueMost = 1;
    return contents;
}

WorkbookRows AnswersWorkbook::answerRows() const
{
    WorkbookRows rows(1);
    rows[0] = { Text(Word(kWords.number, m_language)), Text(Word(kWords.name, m_language)) };
    for (int q = 0; q < m_table.questionCount; ++q)
        rows[0].push_back(Text(QuestionName(q, m_language)));
    rows[0].push_back(Text(Word(kWords.points, m_language)));
    rows[0].push_back(Text(Word(kWords.mark, m_language)));
    for (const AnsweredPage& page : m_table.pages) {
        auto& row = rows.emplace_back();
        // The number the teacher settled takes the place of the one read, which may still hold a
        // "?" for a doubtful digit.
        row.push_back(Text(page.settledNumber.empty() ? page.number : page.settledNumber));
        row.push_back(Text(page.name));
        for (int q = 0; q < m_table.questionCount; ++q)
            row.push_back(Text(ChosenLetters(page, q)));
        row.push_back(Number(page.points));
        row.push_back(Mark(page.points, m_table.questionCount));
    }
    return rows;
}

WorkbookRows AnswersWorkbook::statisticsRows() const
{
    WorkbookRows rows(kStatisticsHeaderRows);
    rows[0] = { Text(Word(kWords.question, m_language)), Text(Word(kWords.key, m_language)) };
    for (int answer = 0; answer < m_answerCount; ++answer)
        rows[0].push_back(Text(std::string(1, static_cast<char>('A' + answer))));
    rows[0].push_back(Text(Word(kWords.blank, m_language)));
    rows[0].push_back(Text(Word(kWords.shareRight, m_language)));
    rows[0].push_back(Text(Word(kWords.discrimination, m_language)));

    for (std::size_t q = 0; q < m_statistics.questions.size(); ++q) {
        const QuestionStatistics& figures = m_statistics.questions[q];
        auto& row = rows.emplace_back();
        row.push_back(Text(QuestionName(static_cast<int>(q), m_language)));
        row.push_back(Text(figures.key));
        // These cells stand under the letters A, B, C and so on of the header, so there must be
        // one figure for each of the m_answerCount answers, or the columns after them, the charted
        // one included, would shift.
        for (const int chosen : figures.choices)
            row.push_back(Number(chosen));
        row.push_back(Number(figures.blank));
        row.push_back(Number(figures.difficulty));
        // A question without a discrimination gets an empty cell, since a 0 would read as a
        // computed result.
        row.push_back(figures.discrimination ? Number(*figures.discrimination) : Text({}));
        // Runs after the row's last cell is added, so that the whole row is coloured. The last
        // line of the sheet tells the reader what the colour means.
        if (figures.suspicious) {
            for (WorkbookCell& cell : row)
                cell.look = CellLook::Highlighted;
        }
    }

    // The summary comes after the question rows, beyond a blank row, so that it moves none of the
    // rows the chart counts from the top.
    rows.emplace_back();
    rows.push_back({ Text(Word(kWords.pages, m_language)), Number(m_statistics.pageCount) });
    rows.push_back({ Text(Word(kWords.reliability, m_language)),
        m_statistics.reliability ? Number(*m_statistics.reliability) : Text({}) });
    rows.emplace_back();
    rows.push_back({ Text(Word(kWords.discriminationIs, m_language)) });
    rows.push_back({ Text(Word(kWords.highlightedAre, m_language)) });
    return rows;
}

filewriting::WriteResult AnswersWorkbook::write(const std::filesystem::path& path) const
{
    // The whole workbook is made in memory first. If that fails, its error number is returned and
    // writeWholeFile is not called.
    const FileContents workbook = xlsxWorkbookBytes(contents(), path);
    if (workbook.errorNumber)
        return { filewriting::WriteFailure::NotCreated, workbook.errorNumber };
    return filewriting::writeWholeFile(path, workbook.bytes);
}
