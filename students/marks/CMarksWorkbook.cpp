#include "students/marks/CMarksWorkbook.h"

#include "platform/text/Cp1252.h"
#include "platform/xlsx/XlsxWriter.h"
#include "shared/LocalizedText.h"
#include "shared/marksfile/MarkWords.h"
#include "students/marks/CMarkTable.h"
#include "students/marks/MarkNumbers.h"
#include "students/marks/MarkStatistics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Sizes the count array, bounds the clamp and ends the loop that writes the counts, so these three
// stay in step.
constexpr int kHighestMark = 20;

constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

// A mark is a number when its whole text is one, read as the statistics read it: a typed mark with a
// point or a comma, a mark of the file with a point. "ABS", or "inf" and "nan" which are no finite
// number, stay texts, as a spreadsheet would not sum them.
std::optional<double> MarkNumber(const CMarkRow& row)
{
    // ReadTypedNumber would take "12,5" as 12.5, while the statistics read an untyped mark only up
    // to the comma, as 12. Such a mark stays text rather than show a value that the average does
    // not use.
    if (!row.m_bMarkTyped && row.m_strMark.find(',') != std::string::npos)
        return std::nullopt;
    return ReadTypedNumber(row.m_strMark);
}

WorkbookCell Number(double value)
{
    // The text is left empty because the value carries the content; text cells do the reverse and
    // pass std::nullopt as their value.
    return { {}, value };
}

// The statistics as the report shows them, to two decimals, so both say the same. The text is read
// back without the C library's locale, whose decimal comma would cut "9.62" to 9.
WorkbookCell TwoDecimals(double value)
{
    const std::string text = FormatTwoDecimals(value);
    double shown = 0;
    std::from_chars(text.data(), text.data() + text.size(), shown);
    return Number(shown);
}

} // namespace

// The table and the language are kept by reference, so both must outlive this object.
CMarksWorkbook::CMarksWorkbook(const CMarkTable& table, bool hasIdentity, const LanguageCode& language)
    : m_table(table)
    , m_language(language)
    , m_report(table, hasIdentity, language)
{
}

WorkbookContents CMarksWorkbook::Contents(PaperNumbers paperNumbers) const
{
    WorkbookContents contents;
    contents.sheetName = LocalizedText { "Notes", "Marks", "Notas" }.in(m_language, kOrder);
    auto& rows = contents.rows;
    rows.emplace_back();
    for (const std::string_view header : m_report.ColumnHeaders(paperNumbers))
        rows.back().push_back({ std::string(header), std::nullopt });

    // Indexed by whole mark, 0 to 20, hence one element more than the highest mark; the braces
    // start each count at zero.
    std::array<int, kHighestMark + 1> studentsAtMark {};
    for (int i = 0; i < m_table.GetCount(); ++i) {
        const CMarkRow& row = *m_table.GetAt(i);
        // Deleted rows are neither listed nor counted per mark, although the statistics below do
        // include them.
        if (row.m_bDeleted)
            continue;
        rows.emplace_back();
        for (const CFinalReport::Cell& cell : m_report.RowCells(row, paperNumbers)) {
            // Only the mark column can receive a value; the report's text is passed along with it
            // either way.
            const auto mark = cell.content == CFinalReport::CellContent::Mark ? MarkNumber(row) : std::nullopt;
            rows.back().push_back({ std::string(cell.text), mark });
            // An absent student's mark says nothing of how the class did, as in the average.
            if (mark && !IsAbsentWord(row.m_strVerdict))
                ++studentsAtMark[static_cast<std::size_t>(std::clamp<long>(std::lround(*mark), 0, kHighestMark))];
        }
    }

    const MarkStatistics statistics = MarkStatistics::Of(m_table, m_language);
    rows.emplace_back();
    const auto statistic = [&](const LocalizedText& title, WorkbookCell value) {
        rows.push_back({ { std::string(title.in(m_language, kOrder)), std::nullopt }, value });
    };
    statistic({ "Moyenne (hors défaillants)"_w1252, "Average (without including the not presents)",
                  "Media (sin los no presentados)" },
        TwoDecimals(statistics.average));
    statistic({ "Inscrits", "Listed", "Matriculados" }, Number(statistics.registered));
    statistic({ "Présents"_w1252, "Presented", "Presentados" }, Number(statistics.present));
    statistic({ "Présents (% des inscrits)"_w1252, "Presented (% of the listed)", "Presentados (% de los matriculados)" },
        TwoDecimals(statistics.presentOfRegistered));
    statistic({ "Admis", "Accepted", "Aprobado" }, Number(statistics.admitted));
    statistic({ "Admis (% des présents)"_w1252, "Accepted (% of the presented)", "Aprobado (% de los presentados)" },
        TwoDecimals(statistics.admittedOfPresent));
    statistic({ "Admis (% des inscrits)", "Accepted (% of the listed)", "Aprobado (% de los matriculados)" },
        TwoDecimals(statistics.admittedOfRegistered));

    rows.emplace_back();
    constexpr LocalizedText students { "Étudiants"_w1252, "Students", "Estudiantes" };
    rows.push_back({ { std::string(LocalizedText { "Note", "Mark", "Nota" }.in(m_language, kOrder)), std::nullopt },
        { std::string(students.in(m_language, kOrder)), std::nullopt } });
    // Row indexes count from zero, so the size before the first count is added is that count's
    // index. With one header row and 30 students, the blank rows, seven statistics and second
    // header bring it to 41, and the last count is at 61.
    contents.chart.firstRow = rows.size();
    for (int mark = 0; mark <= kHighestMark; ++mark)
        rows.push_back({ Number(mark), Number(studentsAtMark[static_cast<std::size_t>(mark)]) });
    contents.chart.lastRow = rows.size() - 1;
    contents.chart.sheetName = LocalizedText { "Répartition"_w1252, "Distribution", "Distribución"_w1252 }.in(m_language, kOrder);
    contents.chart.title = LocalizedText { "Nombre d'étudiants par note"_w1252, "Number of students per mark",
        "Número de estudiantes por nota"_w1252 }.in(m_language, kOrder);
    contents.chart.categoryAxisTitle = LocalizedText { "Note sur 20", "Mark (out of 20)", "Nota sobre 20" }.in(m_language, kOrder);
    contents.chart.valueAxisTitle = students.in(m_language, kOrder);
    return contents;
}

FileContents CMarksWorkbook::Bytes(const std::filesystem::path& path, PaperNumbers paperNumbers) const
{
    return xlsxWorkbookBytes(Contents(paperNumbers), path);
}
