#pragma once
// Tarvel's main dialog (template 102): the entry form that appends one student at a time to the
// students file, and the conversion that loads the students of a workbook into that form. It
// translates its controls from the language file, offers the About box from the system menu,
// saves on Enter through its default button, and closes the students file and the workbook
// provider on "&OK", Escape and the close box alike. It holds the marks editor and the handler that
// runs it, whose button it hides at start and never shows again.
//
// The writing of the file and the conversion logic are StudentsFile's and ExcelConversion's; the
// dialog lends them its boxes (StudentForm) and its message boxes (MessageSink).

#include "platform/messages/MessageSink.h"
#include "platform/text/FileNames.h"
#include "platform/text/WorkingFolder.h"
#include "platform/ui/Dialog.h"
#include "platform/workbook/ClassListWorkbook.h"
#include "shared/LanguageCode.h"
#include "students/controls/CGlyphButton.h"
#include "students/marks/CMarksEditDlg.h"
#include "students/tools/ExcelConversion.h"
#include "students/tools/StudentForm.h"
#include "students/tools/StudentsFile.h"

#include <filesystem>
#include <string>

class CTarvelDlg : public ui::Dialog, public StudentForm, public MessageSink {
public:
    // The students file and the marks editor's final report are written in programFolder: beside
    // the running program, or in the working folder of an installed one, unless a test gives another.
    explicit CTarvelDlg(std::filesystem::path programFolder = filenames::filesFolder());
    ~CTarvelDlg() override;

    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    // Escape, the close box and "&OK" (the button of id 2) all come here.
    void OnCancel() override;
    // The window is also destroyed when the modal loop ends, so the closing step runs then too; it
    // finds nothing left to close the second time.
    void DestroyWindow() override;

    // The closing step: the students file gets its final line end and is closed, the workbook
    // provider quits, and the dialog ends with the members taken from the controls.
    void CloseSession();

    void OnSave();
    void OnBrowseExcel();
    void OnNextStudent();
    void OnConvertAll();
    // Runs the marks editor; whatever it ends with, the main dialog goes on as it was.
    void OnEditMarks();

    // StudentForm
    Student readForm() override;
    void showStudent(const Student& student) override;
    SaveOutcome save() override;
    ListStart askListStart(const ListStartQuestion& question) override;
    // MessageSink
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;

    ui::Subclass<CGlyphButton> m_btnOK;
    std::string m_strName;
    std::string m_strFirstName;
    std::string m_strNumber;
    LanguageCode m_szLanguage;
    StudentsFile m_studentsFile;
    ClassListWorkbook m_workbook;
    ExcelConversion m_conversion;
    // The marks editor keeps its table between openings, for the life of the main dialog.
    CMarksEditDlg m_marksEditDlg;

protected:
    const ui::HandlerTable& handlerTable() const override;

private:
    void addSystemMenuEntries();
    void startConversionState();
    void setControlTexts();
    void OnSysCommand(int command);
    void OnCtlColor(ui::ControlColours& colours, int controlId);
};
