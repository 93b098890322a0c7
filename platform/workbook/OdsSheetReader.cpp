/*
 * Reads one table of an .ods workbook into SheetCells in at most three passes over the archive.
 * The first pass takes the active table's name from settings.xml. The next streams content.xml
 * through a handler that gathers text per cell, cells per row, and hands each finished row to the
 * sink. If no table has that name, a last pass takes the first table instead. The handler acts on
 * parser events in document order, and its stop flag is raised both at the wanted table's end and
 * when a size limit is passed, so a separate flag tells the two apart.
 */
#include "platform/workbook/OdsSheetReader.h"

#include "platform/text/Cp1252.h"
#include "platform/workbook/CellName.h"
#include "platform/workbook/CellValueText.h"
#include "platform/workbook/SheetCellsSink.h"
#include "platform/workbook/SheetFailures.h"
#include "platform/workbook/UserLocale.h"
#include "platform/workbook/ZipXmlEntry.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// A repeat count as the file gives it, at least 1; a count beyond any sheet is cut to one that
// still runs past the last row or column a cell name reaches.
std::uint64_t repeatCount(std::string_view text)
{
    // from_chars leaves the count at 1 when the attribute is absent or holds no number.
    std::uint64_t count = 1;
    std::from_chars(text.data(), text.data() + text.size(), count);
    // The upper bound also keeps the 64-bit row and column sums, which add the full count, far
    // from wrapping.
    return std::clamp<std::uint64_t>(count, 1, 1ull << 32);
}

// The name of the active table, in the settings' view.
struct Settings final : XmlHandler {
    std::string activeTable;
    bool inActiveTable = false;

    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        inActiveTable = name == "config-item" && attributes.value("name") == "ActiveTable";
    }
    void endElement(std::string_view) override
    {
        // Parsing is stopped at the end of the first ActiveTable item, so a later view's item
        // cannot add to the name.
        stopRequested = inActiveTable;
        inActiveTable = false;
    }
    void text(std::string_view piece) override
    {
        // The name may arrive in several pieces. The size is checked before appending, so the last
        // piece taken may run past 4096 bytes.
        if (inActiveTable && activeTable.size() < 4096)
            activeTable += piece;
    }
};

// Follows content.xml by a table depth: 0 outside the wanted table, 1 in its own rows and cells,
// more inside a table nested in a cell. Row, cell and paragraph events count only at depth 1.
class ContentPart final : public XmlHandler {
public:
    ContentPart(SheetCells& cells, const std::string& tableName, const std::string& decimalSeparator)
        : m_sink(cells)
        , m_tableName(tableName)
        , m_decimalSeparator(decimalSeparator)
    {
    }

    bool foundTable() const { return m_tableFound; }
    // The table went beyond SheetCells' limits, rather than ended.
    bool tooLarge() const { return m_tooLarge; }

    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name == "table") {
            startTable(attributes);
        } else if (m_tableDepth != 1) {
            return;
        } else if (name == "table-row") {
            m_rowRepeat = repeatCount(attributes.value("number-rows-repeated"));
            m_column = 0;
            m_rowCells.clear();
        } else if (name == "table-cell" || name == "covered-table-cell") {
            startCell(name, attributes);
        } else if (name == "annotation") {
            // While the depth is above 0, paragraphs belong to a note and must not reach the
            // cell's text.
            ++m_annotationDepth;
        } else if (m_inCell && m_annotationDepth == 0) {
            startTextElement(name, attributes);
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "table") {
            // Depth 1 here means the wanted table itself ends, so the rest of content.xml need not
            // be parsed. The end of a table that was passed over finds depth 0 and changes
            // nothing.
            if (m_tableDepth == 1)
                stopRequested = true;
            if (m_tableDepth > 0)
                --m_tableDepth;
        } else if (m_tableDepth != 1) {
            return;
        } else if (name == "annotation") {
            --m_annotationDepth;
        } else if (name == "p" && m_inCell && m_annotationDepth == 0) {
            m_inParagraph = false;
        } else if (name == "table-cell" || name == "covered-table-cell") {
            endCell();
        } else if (name == "table-row") {
            endRow();
        }
    }
    void text(std::string_view piece) override
    {
        // Characters between elements, such as indentation, fall outside a paragraph and are
        // dropped.
        if (m_inParagraph && m_annotationDepth == 0)
            appendText(piece);
    }

private:
    // The table wanted is the active one, else the first; tables inside a cell are not rows of it.
    void startTable(const XmlAttributes& attributes)
    {
        if (m_tableDepth > 0) {
            ++m_tableDepth;
            return;
        }
        if (m_tableFound || (!m_tableName.empty() && attributes.value("name") != m_tableName))
            return;
        m_tableFound = true;
        m_tableDepth = 1;
    }

    void startCell(std::string_view name, const XmlAttributes& attributes)
    {
        // A covered cell leaves this false, so its text is ignored and it ends empty, yet it still
        // moves the column on.
        m_inCell = name == "table-cell";
        m_cellRepeat = repeatCount(attributes.value("number-columns-repeated"));
        m_text.clear();
        m_value.clear();
        m_paragraphs = 0;
        m_type = attributes.value("value-type");
        if (m_type == "float" || m_type == "percentage" || m_type == "currency")
            m_value = attributes.value("value");
        else if (m_type == "date")
            m_value = attributes.value("date-value");
        else if (m_type == "time")
            m_value = attributes.value("time-value");
        else if (m_type == "boolean")
            m_value = attributes.value("boolean-value");
    }

    void startTextElement(std::string_view name, const XmlAttributes& attributes)
    {
        if (name == "p") {
            // The break goes before each paragraph but the first: "a" and "b" give "a\nb", and an
            // empty paragraph still counts.
            if (m_paragraphs++ > 0)
                appendText("\n");
            m_inParagraph = true;
        } else if (name == "s") {
            // Without a count this is one space. The cap keeps a huge count from allocating a huge
            // string.
            appendText(std::string(std::min<std::uint64_t>(repeatCount(attributes.value("c")), 1024), ' '));
        } else if (name == "tab") {
            appendText("\t");
        } else if (name == "line-break") {
            appendText("\n");
        }
    }

    void appendText(std::string_view piece)
    {
        m_text += piece;
        if (m_text.size() > SheetCells::kMaxTextBytes)
            stopForSize();
    }

    void endCell()
    {
        std::string text = m_inCell ? cellText() : std::string();
        m_inCell = false;
        m_inParagraph = false;
        // Repeats past the last column a cell name reaches are of no use, and would only cost time.
        const std::uint64_t named = m_column < kNamedColumns ? std::min<std::uint64_t>(m_cellRepeat, kNamedColumns - m_column) : 0;
        // A text at column 2 repeated 3 times is stored at columns 2, 3 and 4, and the next cell
        // starts at 5. An empty one stores nothing and only moves the column.
        if (!text.empty()) {
            for (std::uint64_t i = 0; i < named && !stopRequested; ++i) {
                m_rowCells.emplace_back(m_column + i, text);
                if (m_rowCells.size() > SheetCells::kMaxCells)
                    stopForSize();
            }
        }
        m_column += m_cellRepeat;
    }

    void endRow()
    {
        const std::uint64_t named = m_row < kNamedRows ? std::min<std::uint64_t>(m_rowRepeat, kNamedRows - m_row) : 0;
        // An empty row ends the loop at once, however often it is repeated. Rows and their columns
        // both go up, so the sink receives cells in (row, column) order.
        for (std::uint64_t i = 0; i < named && !m_rowCells.empty() && !stopRequested; ++i) {
            for (const auto& [column, text] : m_rowCells) {
                if (!m_sink.add(m_row + i, column, text)) {
                    stopForSize();
                    break;
                }
            }
        }
        m_row += m_rowRepeat;
    }

    void stopForSize()
    {
        m_tooLarge = true;
        stopRequested = true;
    }

    std::string cellText() const
    {
        // The stored value is used, not the displayed text: a percentage of 0.125 gives 0.125 with
        // the locale's separator, not 12.5 %. A value that does not parse falls through to the
        // paragraphs' text.
        if (m_type == "float" || m_type == "percentage" || m_type == "currency") {
            double number = 0;
            const auto result = std::from_chars(m_value.data(), m_value.data() + m_value.size(), number);
            if (result.ec == std::errc())
                return numberText(number, m_decimalSeparator);
        } else if (m_type == "date") {
            return isoDateText(m_value);
        } else if (m_type == "time") {
            return durationText(m_value);
        } else if (m_type == "boolean") {
            return m_value == "true" ? "1" : "0";
        }
        return cp1252::fromUtf8(m_text);
    }

    // A time of day as the file gives it, an ISO 8601 duration ("PT08H30M00S").
    static std::string durationText(std::string_view duration)
    {
        unsigned hours = 0, minutes = 0, seconds = 0;
        // "PT08H30M00S" is read from after the T as 8 H, 30 M, 0 S and gives "08:30:00". Hours are
        // not wrapped at 24, so "PT30H" gives "30:00:00"; without a T the result is "00:00:00".
        std::size_t i = duration.find('T');
        for (i = i == std::string_view::npos ? duration.size() : i + 1; i < duration.size();) {
            unsigned value = 0;
            const char* begin = duration.data() + i;
            const auto result = std::from_chars(begin, duration.data() + duration.size(), value);
            if (result.ptr == begin)
                break;
            // A fraction of a second is left out, as FreeXL leaves it out.
            i = duration.find_first_not_of("0123456789.", static_cast<std::size_t>(result.ptr - duration.data()));
            if (i == std::string_view::npos)
                break;
            const char unit = duration[i++];
            (unit == 'H' ? hours : unit == 'M' ? minutes : seconds) = value;
        }
        // Three numbers of up to 10 digits, two colons and the terminator need 33 bytes.
        char text[40];
        std::snprintf(text, sizeof text, "%02u:%02u:%02u", hours, minutes, seconds);
        return text;
    }

    SheetCellsSink m_sink;
    // Both strings are held by reference and must outlive the parse.
    const std::string& m_tableName;
    const std::string& m_decimalSeparator;
    bool m_tableFound = false;
    bool m_tooLarge = false;
    int m_tableDepth = 0;
    std::uint64_t m_row = 0;
    std::uint64_t m_rowRepeat = 1;
    std::uint64_t m_column = 0;
    std::uint64_t m_cellRepeat = 1;
    // The row's cells that hold text, kept until the row ends because the whole row may be
    // repeated.
    std::vector<std::pair<std::uint64_t, std::string>> m_rowCells;
    bool m_inCell = false;
    bool m_inParagraph = false;
    int m_annotationDepth = 0;
    unsigned m_paragraphs = 0;
    std::string m_type;
    std::string m_value;
    std::string m_text;
};

// Reads the table of that name, or the first when the name is empty; nothing when there is none.
std::optional<WorkbookStatus> readTable(ZipArchive& archive, const std::string& path, const std::string& tableName,
    SheetCells& cells, const std::string& decimalSeparator)
{
    ContentPart content(cells, tableName, decimalSeparator);
    const auto outcome = parseXmlEntry(archive, "content.xml", content);
    if (outcome == ZipArchive::Read::Missing)
        return sheetfailure::notAWorkbook(path);
    // Size is judged before damage, so a table cut short at a limit is reported as too large
    // whatever else the parse says.
    if (outcome == ZipArchive::Read::TooLarge || content.tooLarge())
        return sheetfailure::tooLarge(path);
    if (outcome == ZipArchive::Read::Damaged)
        return sheetfailure::damaged(path, "content.xml cannot be read");
    // Nothing was added to the cells in this case, so the caller can read again for another table.
    if (!content.foundTable())
        return std::nullopt;
    return WorkbookStatus::success();
}

} // namespace

OdsSheetReader::OdsSheetReader(std::string decimalSeparator)
    : m_decimalSeparator(std::move(decimalSeparator))
{
}

OdsSheetReader::OdsSheetReader()
    : OdsSheetReader(userDecimalSeparator())
{
}

WorkbookStatus OdsSheetReader::readActiveSheet(std::string_view fullPath, SheetCells& cells)
{
    cells.cells.clear();
    const std::string path(fullPath);
    ZipArchive archive;
    if (const WorkbookStatus opened = archive.open(path); !opened.ok())
        return opened;
    // Settings that are missing or cannot be read name no table, and the first is taken.
    Settings settings;
    parseXmlEntry(archive, "settings.xml", settings);
    std::optional<WorkbookStatus> status;
    if (!settings.activeTable.empty())
        status = readTable(archive, path, settings.activeTable, cells, m_decimalSeparator);
    // Only a missing table leads here; a failure of the named read is already a status and is not
    // retried.
    if (!status)
        status = readTable(archive, path, {}, cells, m_decimalSeparator);
    if (!status)
        status = sheetfailure::noSheet(path);
    // Rows added before a failure are dropped, so a failed read hands back no partial sheet.
    if (!status->ok())
        cells.cells.clear();
    return *status;
}
