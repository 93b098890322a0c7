/*
 * Turns the active sheet of an .xlsx archive into plain cell texts in a chain of streaming passes,
 * each with a handler that keeps just what later passes need. The workbook part and its relations
 * come first, because together they give the archive entry of the active sheet and of the shared
 * strings and styles. Those two tables are then loaded whole, since a cell refers to them by index
 * and its text is settled as soon as its element ends. The sheet comes last and sends its cells to
 * a sink that enforces the limits. A handler that goes beyond a limit sets stopRequested, which
 * ends up as a "too large" status.
 */
#include "platform/workbook/XlsxSheetReader.h"

#include "platform/text/Cp1252.h"
#include "platform/text/OfficeXmlEscapes.h"
#include "platform/workbook/CellName.h"
#include "platform/workbook/CellValueText.h"
#include "platform/workbook/SheetCellsSink.h"
#include "platform/workbook/SheetFailures.h"
#include "platform/workbook/UserLocale.h"
#include "platform/workbook/ZipXmlEntry.h"

#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace {

// The whole text must be digits: "12" gives 12, while "", "-1", "12x" and a value too big for the
// type give nothing, so callers choose their own fallback.
std::optional<unsigned long long> wholeNumber(std::string_view text)
{
    unsigned long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// from_chars ignores the locale and expects a point, which is how the file stores numbers ("12.5",
// "1.5E-3") whatever separator the user sees. Trailing characters or a value out of range give
// nothing.
std::optional<double> decimalNumber(std::string_view text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The sheets in tab order, the tab that was active, and how the workbook counts its dates.
struct WorkbookPart final : XmlHandler {
    // Relation ids rather than entry names; a sheet's position here is what activeTab counts, from
    // 0.
    std::vector<std::string> sheetRelations;
    unsigned activeTab = 0;
    bool dates1904 = false;

    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name == "sheet")
            sheetRelations.emplace_back(attributes.value("id"));
        else if (name == "workbookView" && sheetRelations.empty())
            activeTab = static_cast<unsigned>(wholeNumber(attributes.value("activeTab")).value_or(0));
        else if (name == "workbookPr")
            dates1904 = attributes.value("date1904") == "1" || attributes.value("date1904") == "true";
    }
    void endElement(std::string_view) override { }
    void text(std::string_view) override { }
};

// Where the workbook's relations point, entry names within the archive.
struct Relations final : XmlHandler {
    std::map<std::string, std::string, std::less<>> targets;
    // These two defaults stand when the relations name no such part.
    std::string sharedStrings = "xl/sharedStrings.xml";
    std::string styles = "xl/styles.xml";

    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name != "Relationship")
            return;
        const std::string_view target = attributes.value("Target");
        // A target is relative to the workbook's folder unless it starts with a slash:
        // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both become
        // "xl/worksheets/sheet1.xml", without the leading slash that entry names lack.
        const std::string entry = target.starts_with('/') ? std::string(target.substr(1)) : "xl/" + std::string(target);
        const std::string_view type = attributes.value("Type");
        // Only the end of the type is compared, because the transitional and strict forms of the
        // format put different prefixes before it.
        if (type.ends_with("/sharedStrings"))
            sharedStrings = entry;
        else if (type.ends_with("/styles"))
            styles = entry;
        // When an id occurs twice, emplace keeps the first target.
        targets.emplace(attributes.value("Id"), entry);
    }
    void endElement(std::string_view) override { }
    void text(std::string_view) override { }
};

// The texts of the shared-string table, in UTF-8; the phonetic guides of East Asian texts are not
// part of the text a cell shows.
struct SharedStrings final : XmlHandler {
    std::vector<std::string> strings;
    std::size_t bytes = 0;
    bool inText = false;
    int phoneticDepth = 0;

    void startElement(std::string_view name, const XmlAttributes&) override
    {
        // An item gets its place even if it turns out empty, since cells refer to items by
        // position and a skipped one would shift all that follow.
        if (name == "si")
            strings.emplace_back();
        else if (name == "rPh")
            ++phoneticDepth;
        // An item of rich text has several "t" elements, one for each run; all of them are
        // appended to the same string.
        inText = name == "t" && phoneticDepth == 0 && !strings.empty();
    }
    void endElement(std::string_view name) override
    {
        if (name == "rPh")
            --phoneticDepth;
        inText = false;
    }
    void text(std::string_view piece) override
    {
        if (!inText)
            return;
        // The count runs over the whole table, not one string, so many small strings reach the
        // limit as surely as one large one.
        bytes += piece.size();
        stopRequested = bytes > SheetCells::kMaxTextBytes;
        strings.back() += piece;
    }
};

// Built-in formats are known by id alone and need no format code in the styles part, so they
// cannot be judged by customDateFormat.
std::optional<DateParts> builtInDateFormat(unsigned long long id)
{
    if (id >= 14 && id <= 17)
        return DateParts::Date;
    if (id == 22)
        return DateParts::DateAndTime;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return DateParts::Time;
    return std::nullopt;
}

// A number format shows a date when, outside its quoted texts, escapes and bracketed parts (colours,
// conditions, elapsed hours aside), it holds day or year codes; a time when it holds hour or second
// codes.
std::optional<DateParts> customDateFormat(std::string_view code)
{
    bool date = false, time = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Setting this bit makes letters lower case, so "YYYY" counts like "yyyy". The letter m is
        // not tested at all, as it may mean months or minutes: "dd/mm/yyyy hh:mm" is a date and
        // time through its d, y and h.
        const char c = static_cast<char>(code[i] | 0x20);
        if (code[i] == '"') {
            i = code.find('"', i + 1);
            // Without this break the loop's increment would wrap npos round to 0 and scan the code
            // from its start again, without end.
            if (i == std::string_view::npos)
                break;
        } else if (code[i] == '\\' || code[i] == '_' || code[i] == '*') {
            // The character after any of these three is a literal, a width or a fill, not a code,
            // so it is skipped.
            ++i;
        } else if (code[i] == '[') {
            const std::size_t close = code.find(']', i);
            const std::string_view inside = code.substr(i + 1, close == std::string_view::npos ? close : close - i - 1);
            // Elapsed time such as "[h]:mm" counts as a time, though the m outside says nothing;
            // "[Red]" or "[>100]" does not.
            time = time || inside.find_first_of("hHsS") == 0;
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == 'd' || c == 'y') {
            date = true;
        } else if (c == 'h' || c == 's') {
            time = true;
        }
    }
    if (date)
        return time ? DateParts::DateAndTime : DateParts::Date;
    if (time)
        return DateParts::Time;
    return std::nullopt;
}

// For each cell style, by index, whether its number format shows a date or time.
struct Styles final : XmlHandler {
    std::map<unsigned long long, std::optional<DateParts>> customFormats;
    // Indexed by a cell's "s" attribute; an entry without a value is a format that shows no date,
    // and still takes its place.
    std::vector<std::optional<DateParts>> cellFormats;
    bool inCellFormats = false;

    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name == "numFmt") {
            if (const auto id = wholeNumber(attributes.value("numFmtId")))
                customFormats[*id] = customDateFormat(attributes.value("formatCode"));
        } else if (name == "cellXfs") {
            // The "xf" elements of the named styles (cellStyleXfs) come earlier in the part;
            // counting them too would shift the indexes that cells use.
            inCellFormats = true;
        } else if (name == "xf" && inCellFormats) {
            const auto id = wholeNumber(attributes.value("numFmtId")).value_or(0);
            const auto custom = customFormats.find(id);
            // A format defined in the file wins over the built-in meaning of its id, even when it
            // is found to show no date. Definitions precede cellXfs, so they are already in the
            // map.
            cellFormats.push_back(custom != customFormats.end() ? custom->second : builtInDateFormat(id));
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "cellXfs")
            inCellFormats = false;
    }
    void text(std::string_view) override { }
};

// A text as the cell shows it, its escaped characters decoded.
std::string textOf(std::string_view utf8)
{
    // Decoding comes first, so that a character written as an escape goes through the same
    // conversion to Windows-1252 as the rest.
    return cp1252::fromUtf8(officexml::decodeEscapes(utf8));
}

// Gathers one cell at a time: its start tag fixes position, type and style, the pieces of its
// value collect in m_value, and its end tag turns them into text for the sink. It holds references
// to the string table, the styles and the separator, which must outlive it.
class SheetPart final : public XmlHandler {
public:
    SheetPart(SheetCells& cells, const std::vector<std::string>& sharedStrings, const Styles& styles, bool dates1904,
        const std::string& decimalSeparator)
        : m_sink(cells)
        , m_sharedStrings(sharedStrings)
        , m_styles(styles)
        , m_dates1904(dates1904)
        , m_decimalSeparator(decimalSeparator)
    {
    }

    bool full() const { return m_sink.full(); }

    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        if (name == "row") {
            // A row without a usable number follows the one before: after row 3 comes row 4, and
            // the first is row 1.
            m_row = wholeNumber(attributes.value("r")).value_or(m_row + 1);
            m_column = 0;
        } else if (name == "c") {
            startCell(attributes);
        } else if (name == "rPh") {
            // Formula text ("f") is thereby left out, and a "t" counts only in an inline string.
            ++m_phoneticDepth;
        } else if (m_inCell && m_phoneticDepth == 0 && (name == "v" || (name == "t" && m_type == "inlineStr"))) {
            m_inValue = true;
        }
    }
    void endElement(std::string_view name) override
    {
        m_inValue = false;
        if (name == "rPh") {
            --m_phoneticDepth;
        } else if (name == "c") {
            m_inCell = false;
            // Positions are kept from 1 here and passed on from 0. A false answer means the sheet
            // is beyond the limits, so parsing stops.
            stopRequested = !m_sink.add(m_row - 1, m_column - 1, cellText());
        }
    }
    void text(std::string_view piece) override
    {
        if (!m_inValue)
            return;
        m_value += piece;
        // The sink sees a text only when its cell ends, so a single huge value has to be stopped
        // while it is still growing.
        stopRequested = m_value.size() > SheetCells::kMaxTextBytes;
    }

private:
    // A cell without its name follows the one before it in the row.
    void startCell(const XmlAttributes& attributes)
    {
        const auto position = parseCellName(attributes.value("r"));
        if (position) {
            m_row = position->row + 1ull;
            m_column = position->column + 1ull;
        } else {
            ++m_column;
        }
        m_inCell = true;
        m_type = attributes.value("t");
        m_style = wholeNumber(attributes.value("s")).value_or(0);
        m_value.clear();
    }

    // Called at the cell's end, when m_value is complete. An empty result, as for an error or a
    // string index outside the table, makes the sink leave the cell out.
    std::string cellText() const
    {
        if (m_type == "s") {
            const auto index = wholeNumber(m_value);
            return index && *index < m_sharedStrings.size() ? textOf(m_sharedStrings[*index]) : std::string();
        }
        if (m_type == "str" || m_type == "inlineStr" || m_type == "b")
            return textOf(m_value);
        if (m_type == "d")
            return isoDateText(m_value);
        if (m_type == "e")
            return {};
        const auto number = decimalNumber(m_value);
        // A value that is no number is shown as it stands; a cell with a style but no value takes
        // this path too and gives the empty text.
        if (!number)
            return cp1252::fromUtf8(m_value);
        // A style index beyond the table, as when the workbook has no styles part, makes the value
        // a plain number.
        const auto dateParts = m_style < m_styles.cellFormats.size() ? m_styles.cellFormats[m_style] : std::nullopt;
        // Workbooks that count from 1904 start 1462 days later than the others: their serial 0
        // becomes 1462, which is 1 January 1904. Whole days leave the time of day unchanged.
        if (dateParts)
            return serialDateText(*number + (m_dates1904 ? 1462 : 0), *dateParts);
        return numberText(*number, m_decimalSeparator);
    }

    SheetCellsSink m_sink;
    const std::vector<std::string>& m_sharedStrings;
    const Styles& m_styles;
    bool m_dates1904;
    const std::string& m_decimalSeparator;
    // Counted from 1, with 0 meaning that no row, or no cell in this row, has been met yet.
    std::uint64_t m_row = 0;
    std::uint64_t m_column = 0;
    bool m_inCell = false;
    bool m_inValue = false;
    int m_phoneticDepth = 0;
    std::string m_type;
    unsigned long long m_style = 0;
    std::string m_value;
};

// Every outcome but TooLarge is reported as damage, so callers must first turn a stop at a limit
// into TooLarge.
WorkbookStatus partFailure(ZipArchive::Read outcome, std::string_view path, std::string_view entry)
{
    if (outcome == ZipArchive::Read::TooLarge)
        return sheetfailure::tooLarge(path);
    return sheetfailure::damaged(path, std::string(entry) + " cannot be read");
}

} // namespace

XlsxSheetReader::XlsxSheetReader(std::string decimalSeparator)
    : m_decimalSeparator(std::move(decimalSeparator))
{
}

// The user's separator is looked up once, when the reader is made, and serves all its reads.
XlsxSheetReader::XlsxSheetReader()
    : XlsxSheetReader(userDecimalSeparator())
{
}

WorkbookStatus XlsxSheetReader::readActiveSheet(std::string_view fullPath, SheetCells& cells)
{
    // Emptied before anything can fail, so the early returns below already leave no cells behind.
    cells.cells.clear();
    const std::string path(fullPath);
    ZipArchive archive;
    if (const WorkbookStatus opened = archive.open(path); !opened.ok())
        return opened;
    WorkbookPart workbook;
    Relations relations;
    for (const auto& [entry, handler] : { std::pair<const char*, XmlHandler*> { "xl/workbook.xml", &workbook },
             { "xl/_rels/workbook.xml.rels", &relations } }) {
        const auto outcome = parseXmlEntry(archive, entry, *handler);
        // Both parts are required: an archive without either one is no .xlsx workbook, rather than
        // a damaged one.
        if (outcome == ZipArchive::Read::Missing)
            return sheetfailure::notAWorkbook(path);
        if (outcome != ZipArchive::Read::Complete)
            return partFailure(outcome, path, entry);
    }
    if (workbook.sheetRelations.empty())
        return sheetfailure::noSheet(path);
    // A tab beyond the list falls back to the first sheet: with three sheets, an activeTab of 5
    // reads sheet 0.
    const unsigned tab = workbook.activeTab < workbook.sheetRelations.size() ? workbook.activeTab : 0;
    const auto sheetEntry = relations.targets.find(workbook.sheetRelations[tab]);
    if (sheetEntry == relations.targets.end())
        return sheetfailure::noSheet(path);

    // A workbook of numbers only has no shared strings, and one written by a small tool no styles.
    SharedStrings sharedStrings;
    Styles styles;
    for (const auto& [entry, handler] : { std::pair<const std::string&, XmlHandler*> { relations.sharedStrings, &sharedStrings },
             { relations.styles, &styles } }) {
        const auto outcome = parseXmlEntry(archive, entry, *handler);
        // A part that is absent leaves its table empty, which cellText copes with. A stop can only
        // come from the shared strings passing their text limit, hence TooLarge.
        if (outcome != ZipArchive::Read::Complete && outcome != ZipArchive::Read::Missing)
            return partFailure(handler->stopRequested ? ZipArchive::Read::TooLarge : outcome, path, entry);
    }

    SheetPart sheet(cells, sharedStrings.strings, styles, workbook.dates1904, m_decimalSeparator);
    const auto outcome = parseXmlEntry(archive, sheetEntry->second, sheet);
    if (outcome == ZipArchive::Read::Complete)
        return WorkbookStatus::success();
    // The cells read before the failure are already in the caller's map; they are dropped so that
    // a partial sheet is not taken for a whole one.
    cells.cells.clear();
    if (outcome == ZipArchive::Read::Missing)
        return sheetfailure::noSheet(path);
    // SheetPart asks to stop only at a limit, so Stopped means that the sheet is too large.
    return partFailure(outcome == ZipArchive::Read::Stopped ? ZipArchive::Read::TooLarge : outcome, path,
        sheetEntry->second);
}
