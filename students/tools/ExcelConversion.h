#pragma once
// Tarvel's conversion of a class list held in a workbook: it opens the chosen workbook through the
// four workbook-access operations, finds the header row among the first rows (a title may stand
// above it) and in it the family-name, first-name and number columns by their header words in any
// of the languages, and loads the rows below one at a time into the entry form, or saves them all
// through the form's own save button. Nothing reaches the students file except through that
// button, so a converted student follows the rules of a typed one.
//
// The column letters, the row counter and the workbook path are public members that the dialog binds;
// each workbook opened starts them again at the default columns and its own first student. The
// file-open dialog, the controls and the message boxes are the dialog's, reached through StudentForm
// and MessageSink. A workbook that cannot be opened or read stops the operation under way with a
// message naming the file; the program goes on.

#include "shared/LanguageCode.h"

#include <string>
#include <string_view>
#include <vector>

class MessageSink;
class StudentForm;
class WorkbookAccess;

class ExcelConversion {
public:
    // The language is read when a message or a header word is needed, so the caller may fill its code
    // field afterwards.
    ExcelConversion(WorkbookAccess& workbook, StudentForm& form, MessageSink& messages, const LanguageCode& language);

    // The browse button after the user chose a workbook in the file-open dialog: starts the provider,
    // opens the workbook, finds the header columns (accents aside) and shows the first student.
    void OpenChosenWorkbook(std::string_view fullPath);
    // Loads row + 1 into the form. 1 when it held a student; 0 at the end of the list (after the end
    // message), when no workbook is open (silently) or when a cell could not be read (after a message).
    int LoadNextStudent(int row);
    void OnNextStudent();
    // Saves the form, then loads and saves every remaining row. It stops early when the students file
    // cannot be created, so the student on display is kept in the form rather than overwritten.
    void OnConvertAll();
    // The family names in column B, the first names in A, the numbers in C, and row 2 next.
    void StartAtDefaultColumns();
    // The closing step's part: quits the provider when it was started.
    void CloseSession();

    bool HasWorksheet() const { return m_bWorksheetOpen; }

    std::string m_strNameColumn = "B";
    std::string m_strFirstNameColumn = "A";
    std::string m_strNumberColumn = "C";
    // The row last loaded; the next row read is m_nRow + 1.
    int m_nRow = 1;
    std::string m_strExcelPath;

private:
    // Each false after telling the user that a cell could not be read.
    bool findHeaderRow();
    // The row's texts in capitals without accents, from column A to the first empty cell, at most to Z.
    bool readHeaders(int row, std::vector<std::string>& headers);
    // Puts the letter of each column that the headers name into its member; whether any was named.
    bool takeHeaderColumns(const std::vector<std::string>& headers);
    bool readCell(const std::string& cellName, std::string& text);

    WorkbookAccess& m_workbook;
    StudentForm& m_form;
    MessageSink& m_messages;
    const LanguageCode& m_language;
    bool m_bExcelStarted = false;
    bool m_bWorksheetOpen = false;
};
