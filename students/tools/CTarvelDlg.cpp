/*
 * Joins the entry form on screen to the students file and the workbook conversion. Both get the
 * dialog itself and call back into it: a loaded row arrives through showStudent, and a save,
 * whether clicked or asked for by the conversion, runs through save. The bound members stand
 * between the controls and that logic, and UpdateData moves the texts in either direction. The
 * initialisation reads the language code before anything that is worded in it, and the ways of
 * closing meet in CloseSession, which may run more than once.
 */
#include "students/tools/CTarvelDlg.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/FileOpenService.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/MessageBoxSink.h"
#include "platform/ui/Resources.h"
#include "shared/ControlTexts.h"
#include "shared/LanguageFile.h"
#include "shared/LocalizedText.h"
#include "shared/languagedialog/LanguageMenu.h"
#include "students/res/TarvelDialogTemplate.h"
#include "students/res/TarvelLook.h"
#include "students/res/resource.h"
#include "students/tools/CAboutDlg.h"

namespace {

// The controls that the initialisation translates; their French texts are the template's.
const ui::ControlText kControlTexts[] = {
    { IDC_NEW_STUDENT_LABEL, { "Entrez un nouvel étudiant"_w1252,
        "Enter a new student", "Entrar un estudiante nuevo" } },
    { IDC_NAME_LABEL, { "Nom", "Name", "Apellido" } },
    { IDC_FIRST_NAME_LABEL, { "Prénom"_w1252, "First name", "Nombre" } },
    { IDC_NUMBER_LABEL, { "Numéro"_w1252, "Number", "Número"_w1252 } },
    { IDC_STUDENTS_FILE_GROUP, { "Créer un fichier d'étudiant"_w1252,
        "Create a new students file", "Crear un nuevo fichero de estudiantes" } },
    { IDC_EXCEL_GROUP, { "Convertir un fichier d'étudiants Excel"_w1252,
        "Convert an Excel file", "Convertir un fichero Excel" } },
    { IDC_SAVE, { "&Enregistrer", "Save", "Grabar" } },
    { IDC_BROWSE_EXCEL, { "Chercher le fichier", "Search...", "Buscar..." } },
    { IDC_CONVERT_ALL, { "Tout convertir", "Convert all", "Convertir todo" } },
    { IDC_EDIT_MARKS, { "Editer un fichier de notes", "Edit a marks file", "Editar un fichero de notas" } },
    { IDC_NEXT_STUDENT, { "Etudiant suivant", "Next student", "Estudiante siguiente" } },
};

// Every kind of class list the workbook provider reads, then each kind alone.
constexpr const char* kClassListFilter = "Class Lists (*.xls *.xlsx *.ods *.csv)|*.xls;*.xlsx;*.ods;*.csv|"
                                         "Excel Files (*.xls)|*.xls|"
                                         "Excel Workbooks (*.xlsx)|*.xlsx|"
                                         "OpenDocument Spreadsheets (*.ods)|*.ods|"
                                         "CSV Files (*.csv)|*.csv||";

} // namespace

// The conversion keeps references to m_workbook and m_szLanguage, so both must live as long as it
// does. It therefore sees the language code that OnInitDialog reads later, without being told.
CTarvelDlg::CTarvelDlg(std::filesystem::path programFolder)
    : ui::Dialog(tarvelDialogTemplate())
    , m_studentsFile(programFolder, m_szLanguage, *this)
    , m_conversion(m_workbook, *this, *this, m_szLanguage)
    , m_marksEditDlg(programFolder)
{
}

CTarvelDlg::~CTarvelDlg()
{
    // The window goes while the members it reaches are still alive.
    if (hasWindow())
        DestroyWindow();
}

void CTarvelDlg::DoDataExchange(ui::DataExchange& dx)
{
    // The button that the user sees as OK has the cancel number, so a click on it ends in
    // OnCancel.
    dx.control(ui::IDCANCEL, m_btnOK);
    dx.text(IDC_NAME, m_strName);
    dx.text(IDC_FIRST_NAME, m_strFirstName);
    dx.text(IDC_NUMBER, m_strNumber);
    // The path is the conversion's own member, so it reaches its box only with the next
    // UpdateData(false).
    dx.text(IDC_EXCEL_PATH, m_conversion.m_strExcelPath);
}

const ui::HandlerTable& CTarvelDlg::handlerTable() const
{
    using D = CTarvelDlg;
    static const ui::HandlerTable table = {
        ui::onClicked(IDC_SAVE, &D::OnSave),
        ui::onClicked(IDC_BROWSE_EXCEL, &D::OnBrowseExcel),
        ui::onClicked(IDC_NEXT_STUDENT, &D::OnNextStudent),
        ui::onClicked(IDC_CONVERT_ALL, &D::OnConvertAll),
        ui::onClicked(IDC_EDIT_MARKS, &D::OnEditMarks),
        ui::onSysCommand(&D::OnSysCommand),
        ui::onCtlColor(&D::OnCtlColor),
    };
    return table;
}

bool CTarvelDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    setIcon(IDR_MAINFRAME);
    startConversionState();
    m_btnOK->SetGlyph(IDB_TICK, kTarvelGlyphTransparent);
    // The menu entries, the control texts and the marks editor's copy below all depend on this
    // code, so it is read before them.
    ReadLanguageCode(m_szLanguage);
    addSystemMenuEntries();
    setControlTexts();
    // The marks editor takes its copy of the language code here, once the dialog holds one.
    m_marksEditDlg.m_szLanguage = m_szLanguage;
    setVisible(IDC_EDIT_MARKS, false);
    // A second Tarvel on the same folder would empty the list that the first one writes.
    if (!m_studentsFile.lockAgainstOtherRuns())
        EndDialog(ui::IDCANCEL);
    return true;
}

// The language entry is named in the language, so the entries come once it is known.
void CTarvelDlg::addSystemMenuEntries()
{
    appendSystemMenuSeparator();
    AppendLanguageEntry(*this, m_szLanguage);
    if (const std::string about = ui::Resources::string(IDS_ABOUTBOX); !about.empty())
        appendSystemMenuEntry(IDM_ABOUTBOX, about);
}

// Each showing of the window starts the conversion at the default columns and before row 2, as
// each workbook chosen later does.
void CTarvelDlg::startConversionState()
{
    m_conversion.CloseSession();
    m_conversion.StartAtDefaultColumns();
}

void CTarvelDlg::setControlTexts()
{
    // Any code other than the English or Spanish one gives the French texts.
    ui::translateControls(*this, m_szLanguage, TextOrder::EnglishSpanishElseFrench, kControlTexts);
}

void CTarvelDlg::OnSysCommand(int command)
{
    if (ui::sysCommandId(command) == IDM_ABOUTBOX)
        CAboutDlg().DoModal();
    else
        OnLanguageCommand(command, m_szLanguage);
}

void CTarvelDlg::OnCtlColor(ui::ControlColours& colours, int controlId)
{
    if (controlId == ui::IDCANCEL)
        colours.background = kTarvelButtonFace;
}

void CTarvelDlg::OnCancel()
{
    // The base OnCancel is not called: CloseSession ends the dialog through OnOK instead, which
    // still takes the texts from the controls.
    CloseSession();
}

void CTarvelDlg::DestroyWindow()
{
    // This has to come first, as CloseSession ends the dialog only while the window exists.
    CloseSession();
    ui::Dialog::DestroyWindow();
}

void CTarvelDlg::CloseSession()
{
    m_studentsFile.close();
    m_conversion.CloseSession();
    // On a later pass the window may be gone, and then there is no dialog left to end.
    if (hasWindow())
        ui::Dialog::OnOK();
}

void CTarvelDlg::OnSave()
{
    save();
}

SaveOutcome CTarvelDlg::save()
{
    // OnSave drops the outcome, but the conversion's loop needs it: NotSaved stops the loop, while
    // MissingData lets it go on to the next row.
    return m_studentsFile.saveEntry(*this);
}

void CTarvelDlg::OnBrowseExcel()
{
    // Takes in what the user has typed, since the UpdateData(false) at the end writes every bound
    // box again and would otherwise put older texts over it.
    UpdateData(true);
    // Without a folder the file dialog would open on the list of drives, far from any class list.
    const std::optional<std::string> chosen = ui::chooseFileToOpen({ window(), kClassListFilter, {},
        filenames::windows1252Name(std::filesystem::current_path()),
        ui::fileOpen::FileMustExist | ui::fileOpen::PathMustExist | ui::fileOpen::HideReadOnly });
    if (!chosen)
        return;
    // The conversion stores the path before it tries to open the workbook, so the box shows the
    // chosen path even after a failure.
    m_conversion.OpenChosenWorkbook(*chosen);
    UpdateData(false);
}

void CTarvelDlg::OnNextStudent()
{
    // With the headers in row 3, opening the workbook showed row 4 and left the counter at 4, so
    // the first click here loads row 5. The entry on display is replaced without being saved.
    m_conversion.OnNextStudent();
}

void CTarvelDlg::OnConvertAll()
{
    // The form is saved before a row is loaded. With row 2 on display and students down to row 4,
    // it saves row 2, loads and saves rows 3 and 4, then meets the empty row 5 and shows the end
    // message.
    m_conversion.OnConvertAll();
}

void CTarvelDlg::OnEditMarks()
{
    m_marksEditDlg.DoModal();
}

Student CTarvelDlg::readForm()
{
    UpdateData(true);
    // The order is that of Student's fields: number, first name, family name. All three are
    // strings, so a swap would compile unnoticed.
    return { m_strNumber, m_strFirstName, m_strName };
}

void CTarvelDlg::showStudent(const Student& student)
{
    m_strNumber = student.number;
    m_strFirstName = student.firstName;
    m_strName = student.familyName;
    UpdateData(false);
}

ListStart CTarvelDlg::askListStart(const ListStartQuestion& question)
{
    // Yes and No only carry the question's own button labels here. Any other answer counts as
    // Cancel, so nothing is written unless the user picked one of the two.
    switch (ui::messageBox({ question.text, std::string(kTarvelTitle), MessageIcon::Information, ui::MessageButtons::YesNoCancel,
        { question.addLabel, question.newListLabel, question.cancelLabel }, ui::MessageAnswer::Yes })) {
    case ui::MessageAnswer::Yes:
        return ListStart::AddToList;
    case ui::MessageAnswer::No:
        return ListStart::NewList;
    default:
        return ListStart::Cancel;
    }
}

void CTarvelDlg::showMessage(std::string_view text, std::string_view caption, MessageIcon icon)
{
    ui::MessageBoxSink().showMessage(text, caption, icon);
}
