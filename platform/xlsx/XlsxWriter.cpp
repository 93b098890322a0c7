#include "platform/xlsx/XlsxWriter.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileWriting.h"
#include "platform/text/OfficeXmlEscapes.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

namespace {

// libxlsxwriter writes its numbers with printf, which follows the C locale: under a French one a
// mark of 12.5 becomes "12,5", which no reader takes. The thread formats in "C" while it writes,
// whatever locale the process runs in.
class CNumbersOnThisThread {
public:
    CNumbersOnThisThread()
        : m_numbers(::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr)))
        , m_previous(m_numbers ? ::uselocale(m_numbers) : nullptr)
    {
    }
    ~CNumbersOnThisThread()
    {
        if (!m_numbers)
            return;
        ::uselocale(m_previous);
        ::freelocale(m_numbers);
    }
    CNumbersOnThisThread(const CNumbersOnThisThread&) = delete;
    CNumbersOnThisThread& operator=(const CNumbersOnThisThread&) = delete;

private:
    locale_t m_numbers;
    locale_t m_previous;
};

// A cell's text as libxlsxwriter takes it: UTF-8 in a C string, which would end at a NUL byte, so a
// NUL is dropped and the rest of the text kept; an underscore that would read as the start of an
// escape is escaped itself, so the text reads back as it was written.
std::string cellText(std::string_view windows1252)
{
    std::string text(windows1252);
    std::erase(text, '\0');
    return cp1252::toUtf8(officexml::escapeUnderscores(text));
}

// The cell formats of a workbook: the headers' bold, and the highlight made at its first use, so
// that a workbook without highlighted cells holds no format it does not use.
class CellFormats {
public:
    explicit CellFormats(lxw_workbook* workbook)
        : m_workbook(workbook)
        , m_bold(workbook_add_format(workbook))
    {
        format_set_bold(m_bold);
    }

    lxw_format* of(const WorkbookCell& cell, std::size_t row)
    {
        if (cell.look == CellLook::Highlighted)
            return highlight();
        return row == 0 && !cell.number ? m_bold : nullptr;
    }

private:
    lxw_format* highlight()
    {
        if (!m_highlight) {
            m_highlight = workbook_add_format(m_workbook);
            format_set_bg_color(m_highlight, 0xFFC7CE);
            format_set_font_color(m_highlight, 0x9C0006);
        }
        return m_highlight;
    }

    lxw_workbook* m_workbook;
    lxw_format* m_bold;
    lxw_format* m_highlight = nullptr;
};

void writeRows(lxw_worksheet* sheet, const WorkbookRows& rows, CellFormats& formats)
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const WorkbookCell& cell = rows[row][column];
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(column);
            if (cell.number)
                worksheet_write_number(sheet, r, c, *cell.number, formats.of(cell, row));
            else if (!cell.text.empty())
                worksheet_write_string(sheet, r, c, cellText(cell.text).c_str(), formats.of(cell, row));
            else if (cell.look == CellLook::Highlighted)
                worksheet_write_blank(sheet, r, c, formats.of(cell, row));
        }
    }
}

// Each column as wide as its longest text, so that no header or name is cut at the next column.
void fitColumns(lxw_worksheet* sheet, const WorkbookRows& rows)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 8);
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], std::min<std::size_t>(row[column].text.size() + 2, 60));
    }
    for (std::size_t column = 0; column < widths.size(); ++column)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
            static_cast<double>(widths[column]), nullptr);
}

void addSheet(lxw_workbook* workbook, const WorkbookSheet& contents, CellFormats& formats)
{
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, cp1252::toUtf8(contents.name).c_str());
    writeRows(sheet, contents.rows, formats);
    fitColumns(sheet, contents.rows);
}

void addChart(lxw_workbook* workbook, const WorkbookContents& contents)
{
    const ColumnChart& wanted = contents.chart;
    lxw_chart* chart = workbook_add_chart(workbook, LXW_CHART_COLUMN);
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    const std::string dataSheet = cp1252::toUtf8(
        wanted.dataSheet == 0 ? contents.sheetName : contents.furtherSheets.at(wanted.dataSheet - 1).name);
    const auto first = static_cast<lxw_row_t>(wanted.firstRow), last = static_cast<lxw_row_t>(wanted.lastRow);
    chart_series_set_categories(series, dataSheet.c_str(), first, static_cast<lxw_col_t>(wanted.categoryColumn), last,
        static_cast<lxw_col_t>(wanted.categoryColumn));
    chart_series_set_values(series, dataSheet.c_str(), first, static_cast<lxw_col_t>(wanted.valueColumn), last,
        static_cast<lxw_col_t>(wanted.valueColumn));
    chart_title_set_name(chart, cp1252::toUtf8(wanted.title).c_str());
    chart_axis_set_name(chart->x_axis, cp1252::toUtf8(wanted.categoryAxisTitle).c_str());
    chart_axis_set_name(chart->y_axis, cp1252::toUtf8(wanted.valueAxisTitle).c_str());
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    chart_axis_set_min(chart->y_axis, 0);
    chart_axis_set_major_unit(chart->y_axis, wanted.valueStep);
    if (wanted.valueMost)
        chart_axis_set_max(chart->y_axis, *wanted.valueMost);
    lxw_chartsheet* chartSheet = workbook_add_chartsheet(workbook, cp1252::toUtf8(wanted.sheetName).c_str());
    chartsheet_set_chart(chartSheet, chart);
}

// Far above the workbook of any class: its rows are the students of one marks file.
constexpr std::uintmax_t kLargestWorkbook = 64 * 1024 * 1024;

// The workbook's own temporary (".NAME.PID.part" beside it), gone when this object is. Beside the
// workbook, a missing or full temporary folder cannot fail a workbook that its own folder would hold,
// and a killed run's leftover is one that a later run recognises.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& besideFile)
        : m_path(filewriting::temporaryPathFor(besideFile))
    {
        const int descriptor = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            m_error = errno;
            m_path.clear();
            return;
        }
        ::close(descriptor);
    }
    ~TemporaryFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    int error() const { return m_error; }

private:
    std::filesystem::path m_path;
    int m_error = 0;
};

} // namespace

FileContents xlsxWorkbookBytes(const WorkbookContents& contents, const std::filesystem::path& besideFile)
{
    const TemporaryFile file(besideFile);
    if (file.path().empty())
        return { {}, file.error() };
    const CNumbersOnThisThread numbers;
    // libxlsxwriter keeps each sheet's rows in files of its own until it zips them; they go beside
    // the workbook too.
    std::string temporaryFolder = besideFile.parent_path().empty() ? std::string(".") : besideFile.parent_path().string();
    lxw_workbook_options options {};
    options.tmpdir = temporaryFolder.data();
    lxw_workbook* workbook = workbook_new_opt(file.path().c_str(), &options);
    if (!workbook)
        return { {}, errno ? errno : EIO };
    CellFormats formats(workbook);
    addSheet(workbook, { contents.sheetName, contents.rows }, formats);
    for (const WorkbookSheet& further : contents.furtherSheets)
        addSheet(workbook, further, formats);
    addChart(workbook, contents);
    errno = 0;
    // Closing writes the file; it frees the workbook whatever happens.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return { {}, errno ? errno : EIO };
    return ReadWholeFile(file.path(), kLargestWorkbook);
}
