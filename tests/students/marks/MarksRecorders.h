#pragma once
// A marks editor whose message boxes are a recorder and whose changed cells are kept as a list would
// show them, so that tests read every cell the editor changed and every message it showed, and the
// fixture files beside the tests.

#include "platform/messages/MessageSink.h"
#include "platform/text/Cp1252.h"
#include "students/marks/CMarksEditor.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

inline std::filesystem::path MarksFixture(const char* name)
{
    return std::filesystem::path(TEST_DATA_DIR) / "files" / name;
}

inline LanguageCode Language(const char* code)
{
    LanguageCode language;
    language.assign(code);
    return language;
}

inline void PrintTo(const CListCell& cell, std::ostream* out)
{
    *out << "{column " << cell.column << ", \"" << cp1252::toUtf8(cell.text) << "\", "
         << (cell.kind == CellKind::Editable ? "editable" : "read-only") << ", text " << cell.textColour
         << ", background " << cell.backgroundColour << "}";
}

class RecordingList {
public:
    void Set(const std::vector<ChangedCell>& cells)
    {
        for (const ChangedCell& changed : cells)
            m_cells[{ changed.listRow, changed.cell.column }] = changed.cell;
    }

    // The last cell set at (listRow, column), or null when none was.
    const CListCell* CellAt(int listRow, int column) const
    {
        const auto found = m_cells.find({ listRow, column });
        return found == m_cells.end() ? nullptr : &found->second;
    }
    std::size_t Count() const { return m_cells.size(); }

private:
    std::map<std::pair<int, int>, CListCell> m_cells;
};

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;

    bool operator==(const ShownMessage&) const = default;
};

inline void PrintTo(const ShownMessage& message, std::ostream* out)
{
    *out << "{\"" << cp1252::toUtf8(message.text) << "\", \"" << cp1252::toUtf8(message.caption) << "\", icon "
         << static_cast<int>(message.icon) << "}";
}

class RecordingMessages : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override
    {
        shown.push_back({ std::string(text), std::string(caption), icon });
    }

    std::vector<ShownMessage> shown;
};

struct RecordedEditor {
    explicit RecordedEditor(const char* language = "FR") { editor.m_szLanguage.assign(language); }

    // Opens and reads a fixture file as the browse button does.
    int Read(const char* fixture)
    {
        if (!editor.OpenMarksFile(MarksFixture(fixture)))
            return -1;
        return editor.ReadOpenedFileIntoTable();
    }
    CMarkRow& Row(int index) { return *editor.m_table.GetAt(index); }
    // The operations as the dialog runs them, their changed cells kept in the list.
    void EndLabelEdit(int listRow, int listColumn, std::string_view text) { list.Set(editor.EndLabelEdit(listRow, listColumn, text)); }
    MarksUpdate UpdateMarks(std::string strRaisePoints, int nRounding)
    {
        MarksUpdate update = editor.UpdateMarks(std::move(strRaisePoints), nRounding);
        list.Set(update.cells);
        return update;
    }

    RecordingList list;
    RecordingMessages messages;
    CMarksEditor editor { messages };
};
