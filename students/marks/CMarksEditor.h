#pragma once
// Everything the marks editor dialog does that needs no window: it holds the marks table, the
// scanner and the identity flag, reads marks files, applies the end of an in-place edit, deletes,
// sorts, raises or rounds all marks, and writes the final report. Each operation takes the controls'
// values and returns what it changed: the list cells, already turned from a table row into the list
// row that shows them, and the controls' new values. Messages go through MessageSink. The dialog keeps
// its controls, their members and the list itself: it empties and fills the list (ListRows), builds
// its columns (ColumnCount), and puts what an operation returned into the list and the controls.

#include "shared/LanguageCode.h"
#include "shared/marksfile/CMarksFileScanner.h"
#include "students/marks/CFinalReport.h"
#include "students/marks/CListCell.h"
#include "students/marks/CMarkSorter.h"
#include "students/marks/CMarkTable.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CMarkListing;
class MessageSink;

enum class MarksUpdateOutcome {
    PointsNotNumber,
    Updated,
};

// What raising or rounding every mark changed: the list cells, and the points and the rounding choice
// that the controls show next, cleared after an update and as typed when the points were refused.
struct MarksUpdate {
    MarksUpdateOutcome outcome = MarksUpdateOutcome::Updated;
    std::vector<ChangedCell> cells;
    std::string strRaisePoints;
    int nRounding = -1;
};

class CMarksEditor {
public:
    explicit CMarksEditor(MessageSink& messages);

    // Opens the file for the scanner; on failure shows why, naming the file, and returns false.
    bool OpenMarksFile(const std::filesystem::path& path);
    // Appends the rows of the open file to the table, numbers the papers again over every row and
    // returns the row count. Tells the user how many rows did not fit into the table.
    int ReadOpenedFileIntoTable();

    // The list's columns follow the last file read: nine with identity columns, seven without.
    int ColumnCount() const;
    // The cells of every list row, in list order, as filling the list sets them.
    std::vector<std::vector<CListCell>> ListRows() const;

    // Stores an accepted in-place edit of the list cell: family name (upper-cased), first name,
    // student number or mark (checked); the other columns are read-only. Returns the cells to show
    // again, in the order to set them.
    std::vector<ChangedCell> EndLabelEdit(int listRow, int listColumn, std::string_view text);
    // Marks the table rows shown by the selected list rows as deleted; returns the list rows that the
    // dialog must delete, highest first.
    std::vector<int> DeleteListRows(const std::vector<int>& selectedListRows);
    MarkSortKey SortKeyOfColumn(int listColumn) const;
    // Sorts the whole table, deleted rows included, by the key of the clicked list column in the
    // direction given, names in the order of the interface's language, and returns the key. The
    // dialog then empties and fills the list again.
    MarkSortKey SortByColumn(int listColumn, SortDirection direction = SortDirection::Natural);
    // Raises every mark not absent by the points, or rounds it by the rule when there are no points,
    // and clears both. Points that are not a number change nothing and are told.
    MarksUpdate UpdateMarks(std::string strRaisePoints, int nRounding);
    // The closing message of an update, which the dialog shows once its controls show them cleared.
    void TellMarksUpdated();
    // Writes the final report into the folder under its usual name after the warning; true when it
    // was written. On failure the reason is shown and nothing is written.
    bool WriteFinalReport(const std::filesystem::path& folder, std::string_view strTitle, PaperNumbers paperNumbers);
    // The same under the report's own path; the workbook goes beside it under the same name with
    // ".xlsx".
    bool WriteFinalReportAs(const std::filesystem::path& reportPath, std::string_view strTitle, PaperNumbers paperNumbers);
    // Where the next report goes: where this editor last wrote one, else the usual path in the folder.
    std::filesystem::path FinalReportPath(const std::filesystem::path& folder) const;
    // True when a report already lies there that this editor did not write, as another exam's may:
    // the teacher is asked before it is replaced. One written by this editor is replaced as it is.
    bool AsksBeforeReplacing(const std::filesystem::path& reportPath) const;
    // Closes the file and empties the table.
    void GoBack();
    // True once a name, number or mark was changed or a row deleted, until a report holds them.
    bool HasUnsavedChanges() const { return m_bUnsavedChanges; }

    CMarkTable m_table;
    CMarksFileScanner m_scanner;
    // Before any file is read the report carries the two name headers, as for the usual class list.
    bool m_bHasIdentity = true;
    LanguageCode m_szLanguage;

private:
    CMarkListing Listing() const;
    void TellMarksNotNumbers(int firstRow);
    ChangedCell Changed(int listRow, int fullColumn, std::string text, CellKind kind, int textColour, int backgroundColour) const;
    std::vector<ChangedCell> CheckMark(int tableIndex, int listRow, std::string_view text);
    std::vector<ChangedCell> MarkCells(int listRow, const CMarkRow& row) const;
    void SetVerdict(CMarkRow& row, double mark) const;

    MessageSink& m_messages;
    bool m_bUnsavedChanges = false;
    // The report this editor last wrote, absolute; empty before its first.
    std::filesystem::path m_lastReport;
};
