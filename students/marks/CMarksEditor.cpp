/*
 * Keeps the table of marks behind the editor's list and turns operations on it into the list cells
 * or rows that must change. An opened file is read into the table; edits, deletions, raises and
 * roundings then change table rows, while a listing built from the table translates between table
 * rows and list rows. Deleted rows stay in the table under a flag and have no list row. Changes to
 * the data set an unsaved flag, which a written report or going back clears.
 */
#include "students/marks/CMarksEditor.h"

#include "platform/collation/NameCollation.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"
#include "shared/LocalizedText.h"
#include "shared/marksfile/MarkWords.h"
#include "students/marks/CFileError.h"
#include "students/marks/CMarkListing.h"
#include "students/marks/CMarkSorter.h"
#include "students/marks/CMarksWorkbook.h"
#include "students/marks/FinalReportFiles.h"
#include "students/marks/MarkMessages.h"
#include "students/marks/MarkNumbers.h"
#include "students/marks/MarkRounding.h"
#include "students/marks/MarksTableReading.h"

#include <algorithm>
#include <cmath>

namespace {

// Upper case of Windows-1252, accented letters included: "é" becomes "É" and "œ" becomes "Œ".
std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        // 0xF7, the division sign, sits among the small accented letters and is left out, since
        // taking 0x20 off would turn it into the multiplication sign 0xD7.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
            c = static_cast<char>(byte - 0x20);
        else if (byte == 0x9A || byte == 0x9C || byte == 0x9E)
            c = static_cast<char>(byte - 0x10);
        else if (byte == 0xFF)
            c = static_cast<char>(0x9F);
    }
    return upper;
}

// The raw mark of a mark out of 20 on the maximum after the first slash.
std::string RescaledRawMark(const std::string& rawMark, double mark)
{
    // With "13/40" and a mark of 15 the maximum is "40" and the points are 15 / 20 * 40 = 30,
    // giving "30/40". Fractions of a point are cut off, not rounded. Without a slash the whole
    // text serves as the maximum, so "40" also becomes "30/40".
    const std::size_t slash = rawMark.find('/');
    const std::string maximum = slash == std::string::npos ? rawMark : rawMark.substr(slash + 1);
    // A mark that is no number (an infinite one raised by minus infinity) has no points; converting
    // it to an integer would be undefined.
    const double points = std::isfinite(mark) ? std::trunc(mark / 20 * ReadWholeNumber(maximum)) : 0;
    return std::to_string(static_cast<long long>(points)) + "/" + maximum;
}

} // namespace

CMarksEditor::CMarksEditor(MessageSink& messages)
    : m_messages(messages)
{
    // French holds until the owner writes another code into this member.
    m_szLanguage.assign("FR");
}

CMarkListing CMarksEditor::Listing() const
{
    // Built anew at each call, so the translation between list rows and table rows follows the
    // present deletions, order and identity flag. Don't keep a listing across a change to the
    // table.
    return CMarkListing(m_table, m_bHasIdentity);
}

bool CMarksEditor::OpenMarksFile(const std::filesystem::path& path)
{
    if (m_scanner.OpenFile(path))
        return true;
    const CFileError error { FileAction::Open, m_scanner.m_error.errorNumber, m_scanner.m_error.path };
    m_messages.showMessage(error.Text(m_szLanguage), markmessages::kProgramTitle, MessageIcon::Error);
    return false;
}

int CMarksEditor::ReadOpenedFileIntoTable()
{
    if (!m_scanner.m_bOpen)
        return m_table.GetCount();
    // Taken before the rows are appended, so that marks which are not numbers are reported for
    // this file's rows alone and not again for those of earlier files.
    const int firstNewRow = m_table.GetCount();
    const MarksReading reading = AppendMarksFileRows(m_scanner, m_table, m_szLanguage);
    // The flag of the last file governs the columns of the whole table, rows from earlier files
    // included.
    m_bHasIdentity = reading.bHasIdentity;
    if (reading.nRowsLeftOut > 0) {
        m_messages.showMessage(markmessages::RowsLeftOut(m_szLanguage, reading.nRowsLeftOut), markmessages::kProgramTitle,
            MessageIcon::Warning);
    }
    TellMarksNotNumbers(firstNewRow);
    return m_table.GetCount();
}

// The operations leave such marks alone, so the teacher is told which ones to type again.
void CMarksEditor::TellMarksNotNumbers(int firstRow)
{
    // Gathers all such rows into one message, each as the student number with the mark's text in
    // brackets, for example "1203 (abc), 1207 (x)".
    std::string students;
    for (int i = firstRow; i < m_table.GetCount(); ++i) {
        const CMarkRow& row = *m_table.GetAt(i);
        if (MarkValue(row.m_strMark, row.m_bMarkTyped))
            continue;
        students += students.empty() ? "" : ", ";
        students += row.m_strNumber + " (" + row.m_strMark + ")";
    }
    if (!students.empty()) {
        m_messages.showMessage(markmessages::MarksNotNumbers(m_szLanguage, students), markmessages::kProgramTitle,
            MessageIcon::Warning);
    }
}

int CMarksEditor::ColumnCount() const
{
    return Listing().ColumnCount();
}

std::vector<std::vector<CListCell>> CMarksEditor::ListRows() const
{
    return Listing().ListRows();
}

ChangedCell CMarksEditor::Changed(int listRow, int fullColumn, std::string text, CellKind kind, int textColour,
    int backgroundColour) const
{
    return { listRow, Listing().Cell(fullColumn, std::move(text), kind, textColour, backgroundColour) };
}

std::vector<ChangedCell> CMarksEditor::EndLabelEdit(int listRow, int listColumn, std::string_view text)
{
    // Both the row and the column come from the list and must be translated first: the list leaves
    // out deleted rows, and its columns depend on the identity flag. A row without a table index
    // changes nothing.
    const CMarkListing listing = Listing();
    const int tableIndex = listing.TableIndexOf(listRow);
    if (tableIndex < 0)
        return {};
    CMarkRow& row = *m_table.GetAt(tableIndex);
    switch (listing.FullColumnOf(listColumn)) {
    case kColumnName:
        // The table takes the upper-case name, while the returned cell carries the text as typed.
        row.m_strName = UpperCase(text);
        row.m_bNameTyped = true;
        m_bUnsavedChanges = true;
        return { Changed(listRow, kColumnName, std::string(text), CellKind::Editable, kListDefaultColour, kWhiteBackground) };
    case kColumnFirstName:
        row.m_strFirstName = text;
        row.m_bFirstNameTyped = true;
        m_bUnsavedChanges = true;
        return { Changed(listRow, kColumnFirstName, std::string(text), CellKind::Editable, kListDefaultColour, kWhiteBackground) };
    case kColumnNumber:
        row.m_strNumber = text;
        row.m_bNumberTyped = true;
        m_bUnsavedChanges = true;
        return {};
    case kColumnMark:
        return CheckMark(tableIndex, listRow, text);
    default:
        return {};
    }
}

std::vector<ChangedCell> CMarksEditor::CheckMark(int tableIndex, int listRow, std::string_view text)
{
    CMarkRow& row = *m_table.GetAt(tableIndex);
    // Text that is not a number is refused as a mark out of range is, never taken as 0.
    const std::optional<double> typed = ReadTypedNumber(text);
    // -1 is the mark of an absent student, so a refused text also ends up as -1 here; only the
    // test of typed tells the two apart. Accepted are -1 and 0 to 20, both ends included.
    const double mark = typed.value_or(-1);
    const bool absent = typed && mark == -1;
    if (!typed || (!absent && (mark < 0 || mark > 20))) {
        showError(m_messages, markmessages::MarkOutOfRange(m_szLanguage), m_szLanguage);
        // Nothing in the row has changed yet, so returning its stored mark puts the old text back
        // over the refused one in the list.
        return { Changed(listRow, kColumnMark, row.m_strMark, CellKind::Editable, kListDefaultColour, kListDefaultColour) };
    }
    // -1 must not reach the rescaling, where it would give negative points; an absent student on a
    // maximum of 40 gets "0/40".
    row.m_strRawMark = RescaledRawMark(row.m_strRawMark, absent ? 0 : mark);
    // An absent student's mark is 0.00; any other keeps the text as typed.
    row.m_strMark = absent ? "0.00" : std::string(text);
    row.m_bMarkTyped = !absent;
    // Takes mark and not the stored text: "0.00" alone could not tell an absent student from one
    // who scored 0.
    SetVerdict(row, mark);
    m_bUnsavedChanges = true;
    return MarkCells(listRow, row);
}

void CMarksEditor::SetVerdict(CMarkRow& row, double mark) const
{
    const MarkWords& words = MarkWords::For(m_szLanguage);
    // 10 passes and 9.99 fails. Absence is an exact match with -1, so a caller that limits marks
    // to 0 to 20 can't make a student absent.
    row.m_strVerdict = mark >= 10 ? words.pass : mark == -1 ? words.absent : words.fail;
}

// The cells of a mark and what follows from it. The mark cell stays editable, so a mark can be
// corrected again right after a raise or a rounding, and loses the grey of a mark that was not a number.
std::vector<ChangedCell> CMarksEditor::MarkCells(int listRow, const CMarkRow& row) const
{
    return {
        Changed(listRow, kColumnRawMark, row.m_strRawMark, CellKind::ReadOnly, kListDefaultColour, kListDefaultColour),
        Changed(listRow, kColumnMark, row.m_strMark, CellKind::Editable, kListDefaultColour, kListDefaultColour),
        Changed(listRow, kColumnVerdict, row.m_strVerdict, CellKind::ReadOnly, kListDefaultColour, VerdictBackground(row.m_strVerdict)),
    };
}

std::vector<int> CMarksEditor::DeleteListRows(const std::vector<int>& selectedListRows)
{
    const CMarkListing listing = Listing();
    std::vector<int> shownRows;
    std::vector<int> tableIndexes;
    // Every selected row is translated before any is flagged, so the list rows are read against
    // the table as the list shows it. A row selected twice is kept once; otherwise the dialog
    // would delete a second, different row at the same place.
    for (const int listRow : selectedListRows) {
        const int tableIndex = listing.TableIndexOf(listRow);
        if (tableIndex >= 0 && std::find(shownRows.begin(), shownRows.end(), listRow) == shownRows.end()) {
            shownRows.push_back(listRow);
            tableIndexes.push_back(tableIndex);
        }
    }
    for (const int tableIndex : tableIndexes)
        m_table.GetAt(tableIndex)->m_bDeleted = true;
    m_bUnsavedChanges = m_bUnsavedChanges || !tableIndexes.empty();
    // Highest first, because deleting a list row moves up those below it: with rows 2 and 5,
    // removing 5 first leaves 2 where it was.
    std::sort(shownRows.rbegin(), shownRows.rend());
    return shownRows;
}

MarkSortKey CMarksEditor::SortKeyOfColumn(int listColumn) const
{
    return SortKeyForColumn(Listing().FullColumnOf(listColumn));
}

MarkSortKey CMarksEditor::SortByColumn(int listColumn, SortDirection direction)
{
    const MarkSortKey key = SortKeyOfColumn(listColumn);
    // ICU's names of the interface's languages.
    static constexpr PerLanguage<const char*> kCollationLocales { "fr", "en", "es" };
    const NameCollation names(kCollationLocales.in(m_szLanguage, TextOrder::FrenchEnglishElseSpanish));
    // The bounds are table indexes, the last one included. Sorting moves the table's rows, so list
    // rows no longer match until the list is filled again; the unsaved flag is left as it is.
    CMarkSorter(m_table, key, names, direction).SortTable(0, m_table.GetCount() - 1);
    return key;
}

MarksUpdate CMarksEditor::UpdateMarks(std::string strRaisePoints, int nRounding)
{
    // Empty points mean that the marks are to be rounded; any other text means a raise, and the
    // rounding choice is then ignored. The check comes before the loop, so refused points leave
    // the table untouched and go back as typed.
    const std::optional<double> points = strRaisePoints.empty() ? 0.0 : ReadTypedNumber(strRaisePoints);
    if (!points) {
        showError(m_messages, markmessages::PointsNotNumber(m_szLanguage), m_szLanguage);
        return { MarksUpdateOutcome::PointsNotNumber, {}, std::move(strRaisePoints), nRounding };
    }
    MarksUpdate update;
    // One map serves the whole loop, since changing marks neither moves nor deletes a row.
    const std::vector<int> listRows = Listing().ListRowsByTableIndex();
    for (int i = 0; i < m_table.GetCount(); ++i) {
        CMarkRow& row = *m_table.GetAt(i);
        const std::optional<double> value = MarkValue(row.m_strMark, row.m_bMarkTyped);
        // A mark that is not a number is left for the teacher to type, as an absent student's is.
        if (IsAbsentWord(row.m_strVerdict) || !value)
            continue;
        double mark = *value;
        if (!strRaisePoints.empty())
            mark += *points;
        else
            mark = RoundMark(mark, nRounding);
        // On a maximum of 40, 13 raised by 2 gives 15.00 and "30/40"; 19 raised by 2 would be 21
        // and is held at 20.00 and "40/40". Negative points stop at 0 in the same way.
        mark = std::clamp(mark, 0.0, 20.0);
        row.m_strMark = FormatTwoDecimals(mark);
        // The text is now the program's own two-decimal form, and later readings of the mark are
        // told so through this flag.
        row.m_bMarkTyped = false;
        row.m_strRawMark = RescaledRawMark(row.m_strRawMark, mark);
        SetVerdict(row, mark);
        m_bUnsavedChanges = true;
        // A deleted row changes in the table alone.
        const int listRow = listRows[static_cast<std::size_t>(i)];
        if (listRow >= 0) {
            for (ChangedCell& cell : MarkCells(listRow, row))
                update.cells.push_back(std::move(cell));
        }
    }
    // The points and the rounding choice keep their defaults, empty and -1, which clears the
    // controls.
    return update;
}

void CMarksEditor::TellMarksUpdated()
{
    m_messages.showMessage(markmessages::MarksUpdated(m_szLanguage), "", MessageIcon::None);
}

std::filesystem::path CMarksEditor::FinalReportPath(const std::filesystem::path& folder) const
{
    return m_lastReport.empty() ? folder / filenames::nativePath(CFinalReport::FileName(m_szLanguage)) : m_lastReport;
}

// Paths are compared as absolute and normal ones, so the same file named two ways is one report.
bool CMarksEditor::AsksBeforeReplacing(const std::filesystem::path& reportPath) const
{
    // With an error code a failing check doesn't throw; exists then gives false.
    std::error_code error;
    return std::filesystem::exists(reportPath, error)
        && std::filesystem::absolute(reportPath, error).lexically_normal() != m_lastReport;
}

bool CMarksEditor::WriteFinalReport(const std::filesystem::path& folder, std::string_view strTitle, PaperNumbers paperNumbers)
{
    return WriteFinalReportAs(folder / filenames::nativePath(CFinalReport::FileName(m_szLanguage)), strTitle, paperNumbers);
}

bool CMarksEditor::WriteFinalReportAs(const std::filesystem::path& path, std::string_view strTitle, PaperNumbers paperNumbers)
{
    m_messages.showMessage(markmessages::ReportNotEditable(m_szLanguage), markmessages::kProgramTitle, MessageIcon::None);
    const std::filesystem::path workbookPath = std::filesystem::path(path).replace_extension(".xlsx");
    // Both contents are complete in memory before either file is written.
    const std::string reportBytes = CFinalReport(m_table, m_bHasIdentity, m_szLanguage).Bytes(strTitle, paperNumbers);
    const FileContents workbook = CMarksWorkbook(m_table, m_bHasIdentity, m_szLanguage).Bytes(workbookPath, paperNumbers);
    if (const auto error = WriteFinalReportFiles({ path, reportBytes }, { workbookPath, workbook })) {
        m_messages.showMessage(error->Text(m_szLanguage), markmessages::kProgramTitle, MessageIcon::Error);
        return false;
    }
    // Reached only after both files were written. A failure returns earlier, so the edits still
    // count as unsaved and the path of the last report stays.
    m_bUnsavedChanges = false;
    std::error_code ignored;
    // Stored in the same absolute, normal form that AsksBeforeReplacing compares with.
    m_lastReport = std::filesystem::absolute(path, ignored).lexically_normal();
    m_messages.showMessage(markmessages::OperationFinished(m_szLanguage, filenames::windows1252Name(std::filesystem::absolute(path))),
        markmessages::SuccessCaption(m_szLanguage), MessageIcon::None);
    return true;
}

void CMarksEditor::GoBack()
{
    if (m_scanner.m_bOpen)
        m_scanner.CloseFile();
    m_table.RemoveAll();
    // An emptied table has no edits left to lose. The last report's path, the language and the
    // identity flag are kept for the next file.
    m_bUnsavedChanges = false;
}
