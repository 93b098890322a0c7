#include "FiveStudents.h"

#include "creator/answers/AnswersWorkbook.h"

#include "platform/text/Cp1252.h"

#include "support/CurrentFolder.h"
#include "support/ScopedFrenchLocale.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What openpyxl, a reader we did not write, finds in the workbook, a line a row (see dump_workbook.py).
std::vector<std::string> ReadBack(const std::filesystem::path& workbook)
{
    const std::string command = std::string(SYSTEM_PYTHON3 " " TEST_DATA_DIR "/dump_workbook.py \"") + workbook.string() + "\"";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int status = pipe ? ::pclose(pipe) : -1;
    EXPECT_EQ(status, 0) << output;
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A number as the reader shows it, to six significant digits, whatever the locale.
std::string Figure(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    return "#" + std::string(text, end);
}

// The hand-worked class with what the workbook shows of each page: its number (the teacher's where
// one was settled), its name and its points.
AnswersTable NamedClass()
{
    AnswersTable table = FiveStudents();
    const std::vector<std::string_view> names { "Ardent Paul", "Bérard Léa"_w1252, "Colin Marc", "Dumas Inès"_w1252, "Estève Jean"_w1252 };
    const std::vector<double> points { 4, 3, 2, 1, 1 };
    for (std::size_t i = 0; i < table.pages.size(); ++i) {
        table.pages[i].number = std::to_string(i + 1);
        table.pages[i].name = std::string(names[i]);
        table.pages[i].points = points[i];
    }
    table.pages[4].number = "?";
    table.pages[4].settledNumber = "5";
    return table;
}

} // namespace

// Written under a French locale, whose C library writes 0.8 as "0,8": the reader still finds the
// figures worked out by hand in QuestionStatisticsTest, the suspicious fourth question highlighted
// (its discrimination is negative), and the chart over the shares right.
TEST(AnswersWorkbook, AReaderFindsTheAnswersTheFiguresWorkedOutByHandAndTheChart)
{
    const ScopedFrenchLocale french;
    ASSERT_TRUE(french.set()) << "the locale fr_FR.UTF-8 is needed; scripts/setup.sh generates it";
    const ScopedCurrentFolder folder;
    LanguageCode language;
    language.assign("FR");
    const AnswersTable table = NamedClass();
    const std::filesystem::path path = folder.path() / ("Chimie" + AnswersWorkbook::suffix(language));
    ASSERT_EQ(AnswersWorkbook::suffix(language), " - réponses.xlsx"_w1252);

    ASSERT_TRUE(AnswersWorkbook(table, { "A", "B", "C", "D" }, 4, language).write(path).ok());

    const std::vector<std::string> expected {
        "sheet Réponses",
        "Numéro\tNom\tQ1\tQ2\tQ3\tQ4\tPoints\tNote sur 20",
        "1\tArdent Paul\tA\tB\tC\tD\t#4\t#20",
        "2\tBérard Léa\tA\tB\tC\tA\t#3\t#15",
        "3\tColin Marc\tA\tB\tA\tA\t#2\t#10",
        "4\tDumas Inès\tA\tC\tA\tB\t#1\t#5",
        "5\tEstève Jean\tB\tC\t\tD\t#1\t#5",
        "sheet Statistiques",
        "Question\tClé\tA\tB\tC\tD\tSans réponse\tPart de réussite\tDiscrimination",
        "Q1\tA\t#4\t#1\t#0\t#0\t#0\t#0.8\t" + Figure(0.4 / std::sqrt(0.8 * 5.2)),
        "Q2\tB\t#0\t#3\t#2\t#0\t#0\t#0.6\t" + Figure(1.2 / std::sqrt(1.2 * 3.2)),
        "Q3\tC\t#2\t#0\t#2\t#0\t#1\t#0.4\t" + Figure(1.4 / std::sqrt(1.2 * 2.8)),
        "Q4\tD\t#2\t#1\t#0\t#2\t#0\t#0.4\t" + Figure(-0.6 / std::sqrt(1.2 * 6.8)),
        "",
        "Pages lues\t#5",
        "Fidélité (KR-20)\t" + Figure(8.0 / 17.0),
        "",
        "Discrimination : corrélation bisériale de point de la question avec le reste de la note.",
        "En couleur : discrimination négative ou bonne réponse choisie par personne ; vérifiez la clé.",
        "highlighted A5",
        "highlighted B5",
        "highlighted C5",
        "highlighted D5",
        "highlighted E5",
        "highlighted F5",
        "highlighted G5",
        "highlighted H5",
        "highlighted I5",
        "chart sheet Réussite",
        "chart Statistiques!$A$2:$A$5 Statistiques!$H$2:$H$5",
    };
    EXPECT_EQ(ReadBack(path), expected);
}

// A folder that is not there gets no workbook, and the test's folder not even the writer's temporary.
TEST(AnswersWorkbook, AWorkbookThatCannotBeWrittenSaysWhyAndLeavesNothing)
{
    const ScopedCurrentFolder folder;
    LanguageCode language;
    language.assign("EN");
    const AnswersTable table = NamedClass();

    const filewriting::WriteResult result
        = AnswersWorkbook(table, { "A", "B", "C", "D" }, 4, language).write("missing/Chimie - answers.xlsx");

    EXPECT_EQ(result.failure, filewriting::WriteFailure::NotCreated);
    EXPECT_EQ(result.errorNumber, ENOENT);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
