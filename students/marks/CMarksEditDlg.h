#pragma once
// The marks editor's window (template 130): the teacher picks a marks file, corrects names,
// numbers and marks in the list in place, deletes rows, sorts by a column, raises or rounds all
// marks, and saves the final report or goes back. The dialog keeps the controls and their members
// and shows the table in its editable list; reading, editing rules, sorting, the operations on marks
// and the report are CMarksEditor's, to which it lends its message boxes; what an operation changed
// comes back from it, and the dialog puts that into the list and the controls.
//
// The object lives as long as Tarvel's main dialog and is run modally again and again: the table,
// the title, the points, the rounding choice and the check box carry over between openings, the list
// and its columns are built afresh at each.

#include "platform/text/FileNames.h"
#include "platform/text/WorkingFolder.h"
#include "platform/ui/Dialog.h"
#include "students/controls/CEditableListCtrl.h"
#include "students/controls/CGlyphButton.h"
#include "students/marks/CMarksEditor.h"

#include <filesystem>
#include <optional>
#include <string>

class CMarksEditDlg : public ui::Dialog {
public:
    // The final report is written in programFolder: beside the running program, or in the working
    // folder of an installed one, unless a test gives another.
    explicit CMarksEditDlg(std::filesystem::path programFolder = filenames::filesFolder());
    ~CMarksEditDlg() override;

    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    // Save: the final report, then the end with OK; a report that cannot be written leaves the
    // dialog open.
    void OnOK() override;
    // Go back, Escape and the close box: the file is closed, the path and the table emptied. Edits
    // that no saved report holds yet are given up only once the teacher said yes.
    void OnCancel() override;

    void OnBrowse();
    void OnDblclkList(ui::Notification& notification);
    void OnColumnclickList(ui::Notification& notification);
    void OnEndlabeleditList(ui::Notification& notification);
    void OnBeginlabeleditList(ui::Notification& notification);
    void OnUpdateRaise();
    void OnUpdateRound();
    void OnCtlColor(ui::ControlColours& colours, int controlId);
    void OnKeydownList(ui::Notification& notification);
    void OnSysCommand(int command);

    ui::Subclass<CGlyphButton> m_btnBack;
    ui::Subclass<CGlyphButton> m_btnSave;
    ui::Subclass<CEditableListCtrl> m_list;
    std::string m_strFilePath;
    int m_bWritePaperNumber = 1;
    std::string m_strTitle;
    std::string m_strRaisePoints;
    int m_nRounding = -1;
    // The table, the scanner and the identity flag.
    CMarksEditor m_editor;
    // Tarvel's main dialog copies its language code in here at the end of its initialisation.
    LanguageCode& m_szLanguage;
    // A marks file to read as soon as the dialog opens, as if the teacher had chosen it.
    std::optional<std::filesystem::path> m_fileToOpenAtStart;

protected:
    const ui::HandlerTable& handlerTable() const override;
    void pressDefaultButton() override;

private:
    void setControlTexts();
    void InsertColumn(int listColumn, int fullColumn);
    void MatchColumns();
    void FillList();
    void ClearList();
    void SetCell(int listRow, const CListCell& cell);
    void SetCells(const std::vector<ChangedCell>& cells);
    void UpdateAllMarks();
    void OpenFile(const std::filesystem::path& path);
    std::optional<std::filesystem::path> ChooseReportPath();

    std::filesystem::path m_programFolder;
    int m_nColumnWidth = 0;
};
