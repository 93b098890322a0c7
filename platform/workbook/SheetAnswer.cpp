/*
 * Turns a reader's status and cells into one string of bytes and back. encodeSheetAnswer appends
 * the fields in order; decodeSheetAnswer takes them off the front with an AnswerCursor, whose view
 * shrinks as it reads, and leaves the cells to decodeCells. Both directions depend on the same
 * order of fields and the same limits, so a change to one needs the matching change to the other.
 */
#include "platform/workbook/SheetAnswer.h"

#include <cstdint>

namespace {

constexpr std::string_view kMagic = "CEL1";

// The lowest byte goes first, whatever the machine's own order: 258 becomes 02 01 00 00.
void appendNumber(std::string& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
}

void appendText(std::string& bytes, std::string_view text)
{
    appendNumber(bytes, static_cast<std::uint32_t>(text.size()));
    bytes += text;
}

// Reads the answer front to back; every read fails, and stays failed, once the bytes run out.
class AnswerCursor {
public:
    explicit AnswerCursor(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    std::optional<std::uint32_t> number()
    {
        if (m_bytes.size() < 4)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[static_cast<std::size_t>(i)]);
        m_bytes.remove_prefix(4);
        return value;
    }

    // The text is a view into the answer's bytes, so a caller that keeps it must copy it. The
    // length is already consumed when the text is refused, so a failure here has to end the
    // decoding.
    std::optional<std::string_view> text(std::size_t longest)
    {
        const auto length = number();
        if (!length || *length > longest || *length > m_bytes.size())
            return std::nullopt;
        const std::string_view text = m_bytes.substr(0, *length);
        m_bytes.remove_prefix(*length);
        return text;
    }

    bool skip(std::string_view expected)
    {
        if (m_bytes.substr(0, expected.size()) != expected)
            return false;
        m_bytes.remove_prefix(expected.size());
        return true;
    }

    bool atEnd() const { return m_bytes.empty(); }

private:
    std::string_view m_bytes;
};

bool decodeCells(AnswerCursor& cursor, SheetCells& cells)
{
    const auto count = cursor.number();
    if (!count || *count > SheetCells::kMaxCells)
        return false;
    std::size_t textBytes = 0;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto row = cursor.number();
        const auto column = cursor.number();
        // What earlier cells used is taken off the allowance, so the limit holds for the sum of
        // the texts: after 10 bytes the next text may have 67108854.
        const auto text = cursor.text(SheetCells::kMaxTextBytes - textBytes);
        if (!row || !column || !text || text->empty())
            return false;
        const std::pair position(*row, *column);
        // Positions must rise strictly, which also rules out duplicates: after (2, 4), (2, 5)
        // passes and another (2, 4) does not. It also makes the end the right hint for the
        // insertion below.
        if (!cells.cells.empty() && !(cells.cells.rbegin()->first < position))
            return false;
        textBytes += text->size();
        cells.cells.emplace_hint(cells.cells.end(), position, std::string(*text));
    }
    return true;
}

} // namespace

std::string encodeSheetAnswer(const WorkbookStatus& status, const SheetCells& cells)
{
    std::string bytes(kMagic);
    if (!status.ok()) {
        appendNumber(bytes, 0);
        // A longer reason is cut to the length the decoder accepts; uncut, it would make the whole
        // answer malformed.
        appendText(bytes, std::string_view(status.reason()).substr(0, kLongestAnswerReason));
        return bytes;
    }
    appendNumber(bytes, 1);
    appendNumber(bytes, static_cast<std::uint32_t>(cells.cells.size()));
    for (const auto& [position, text] : cells.cells) {
        appendNumber(bytes, position.first);
        appendNumber(bytes, position.second);
        appendText(bytes, text);
    }
    return bytes;
}

std::optional<WorkbookStatus> decodeSheetAnswer(std::string_view bytes, SheetCells& cells)
{
    cells.cells.clear();
    AnswerCursor cursor(bytes);
    const auto succeeded = cursor.skip(kMagic) ? cursor.number() : std::nullopt;
    std::optional<WorkbookStatus> status;
    if (succeeded == 0u) {
        const auto reason = cursor.text(kLongestAnswerReason);
        // An empty reason is refused because WorkbookStatus would take it for success.
        if (reason && !reason->empty())
            status = WorkbookStatus::failure(std::string(*reason));
    } else if (succeeded == 1u && decodeCells(cursor, cells)) {
        status = WorkbookStatus::success();
    }
    // decodeCells may have stored some cells before it failed, so they are removed here together
    // with those of an answer that has bytes left over.
    if (!status || !cursor.atEnd()) {
        cells.cells.clear();
        return std::nullopt;
    }
    return status;
}
