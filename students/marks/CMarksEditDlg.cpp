/*
 * Runs the marks editor's dialog: it passes the teacher's actions to m_editor and shows in the
 * list what the editor returns. Opening a file or sorting refills the list from the table, while
 * an edit or an update of the marks rewrites the cells reported as changed. The texts of the
 * controls travel through DoDataExchange: UpdateData(true) brings them into the members before
 * these are used, and UpdateData(false) shows the members again. The sort direction is remembered
 * nowhere but in the list's header indicator. Saving and going back are the two ways here that end
 * the dialog.
 */
#include "students/marks/CMarksEditDlg.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/FileOpenService.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/MessageBoxSink.h"
#include "shared/ControlTexts.h"
#include "shared/LocalizedText.h"
#include "shared/languagedialog/LanguageMenu.h"
#include "students/marks/CMarkListing.h"
#include "students/marks/MarkMessages.h"
#include "students/marks/MarkRounding.h"
#include "students/res/MarksEditTemplate.h"
#include "students/res/TarvelLook.h"
#include "students/res/resource.h"

#include <array>
#include <utility>

namespace {

// The controls that the initialisation translates; their French texts are the template's.
const ui::ControlText kControlTexts[] = {
    { IDC_REPORT_TITLE_LABEL, { "Titre ", "Title", "Título"_w1252 } },
    { IDC_RAISE_LABEL, { "Rehausser les notes de :", "Increase all marks of :", "Aumentar las notas de :" } },
    { IDC_POINTS_LABEL, { "points", "points", "puntos" } },
    { IDC_ROUNDING_LABEL, { "Arrondir au :", "Round all marks", "Redondear :" } },
    { IDC_WRITE_PAPER_NUMBER, { "Ecrire le numéro de copie dans le rapport de notes final (pour les réclamations)"_w1252,
        "Write the paper number in the final report (in case of student revision demand)",
        "Escribir el número de copia en el informe final (en caso de petición de un estudiante)"_w1252 } },
    { IDC_UPDATE_RAISE, { "Mettre à jour "_w1252, "Update", "Actualizar" } },
    { IDC_UPDATE_ROUND, { "Mettre à jour "_w1252, "Update", "Actualizar" } },
    { ui::IDCANCEL, { "Revenir", "Go back", "Ir atrás"_w1252 } },
    { ui::IDOK, { "Sauvegarder", "Save", "Grabar" } },
    { IDC_BROWSE_MARKS, { "Chercher le fichier à éditer"_w1252,
        "Search the file to edit", "Buscar el fichero a editar" } },
};

// Indexed by FullColumn, so the order must follow that enumeration and not the columns the list
// has at the moment.
const std::array<LocalizedText, kFullColumnCount> kColumnHeaders = { {
    { "NOM", "NAME", "APELLIDO" },
    { "Prénom"_w1252, "First name", "Nombre" },
    { "Numéro"_w1252, "Number", "Número"_w1252 },
    { "Note Brute", "Brute mark", "Nota Bruta" },
    { "Note(sur 20)", "Mark (/20)", "Nota (/ 20)" },
    { "Verdict", "Result", "Sentencia" },
    { "Doute(s)", "Doubt(s)", "Duda(s)" },
    { "Copie (scan)", "Paper (scan)", "Copia (scan)" },
    { "Identité"_w1252, "Identity", "Identidad" },
} };

// The rounding rules in the order of the combo box; the French ones are the template's.
const std::array<LocalizedText, kRoundingRuleCount> kRoundingRules { {
    { "Point entier le plus proche", "Nearest point", "Entero más cercano"_w1252 },
    { "Demi-point le plus proche", "Nearest half point", "Medio punto más cercano"_w1252 },
    { "Quart de point le plus proche", "Nearest 0.25 point", "Cuarto punto más cercano"_w1252 },
    { "Point entier inférieur"_w1252, "Point below", "Entero inferior" },
    { "Point entier supérieur"_w1252, "Point above", "Entero superior" },
    { "Demi-point inférieur"_w1252, "Half point below", "Medio punto inferior" },
    { "Demi-point supérieur"_w1252, "Half point above", "Medio punto superior" },
    { "Quart de point inférieur"_w1252, "0.25 below", "Cuarto punto inferior" },
    { "Quart de point supérieur"_w1252, "0.25 above", "Cuarto punto superior" },
} };

constexpr LocalizedText kCaption { "Editer un fichier de notes", "Edit a marks file", "Editar un fichero de notas" };

// The editor's message boxes, through the dialog layer's message service.
MessageSink& messageBoxes()
{
    // Built at the first call and shared by later dialogs; being static, it outlives an editor
    // that keeps using it.
    static ui::MessageBoxSink boxes;
    return boxes;
}

} // namespace

// The language is initialised from the editor, so m_editor must be built first. C++ takes that
// order from the declarations in the class, not from this list.
CMarksEditDlg::CMarksEditDlg(std::filesystem::path programFolder)
    : ui::Dialog(marksEditTemplate())
    , m_editor(messageBoxes())
    , m_szLanguage(m_editor.m_szLanguage)
    , m_programFolder(std::move(programFolder))
{
}

CMarksEditDlg::~CMarksEditDlg()
{
    // The window goes while the members its list reports to are still alive.
    if (hasWindow())
        DestroyWindow();
}

// Ties each control to its member, for both directions of UpdateData. A member changed in code
// reaches the screen at the next UpdateData(false), and a text typed by the teacher reaches the
// member at the next UpdateData(true).
void CMarksEditDlg::DoDataExchange(ui::DataExchange& dx)
{
    dx.control(ui::IDCANCEL, m_btnBack);
    dx.control(ui::IDOK, m_btnSave);
    dx.control(IDC_MARKS_LIST, m_list);
    dx.text(IDC_MARKS_FILE_PATH, m_strFilePath);
    dx.check(IDC_WRITE_PAPER_NUMBER, m_bWritePaperNumber);
    dx.text(IDC_REPORT_TITLE, m_strTitle);
    dx.text(IDC_RAISE_POINTS, m_strRaisePoints);
    dx.comboIndex(IDC_ROUNDING, m_nRounding);
}

const ui::HandlerTable& CMarksEditDlg::handlerTable() const
{
    using D = CMarksEditDlg;
    // Static, so the table is built once and serves later calls and other instances.
    static const ui::HandlerTable table = {
        ui::onClicked(IDC_BROWSE_MARKS, &D::OnBrowse),
        ui::onNotify(IDC_MARKS_LIST, ui::notify::DoubleClick, &D::OnDblclkList),
        ui::onNotify(IDC_MARKS_LIST, ui::notify::ColumnClick, &D::OnColumnclickList),
        ui::onNotify(IDC_MARKS_LIST, ui::notify::EndLabelEdit, &D::OnEndlabeleditList),
        ui::onNotify(IDC_MARKS_LIST, ui::notify::BeginLabelEdit, &D::OnBeginlabeleditList),
        ui::onClicked(IDC_UPDATE_RAISE, &D::OnUpdateRaise),
        ui::onClicked(IDC_UPDATE_ROUND, &D::OnUpdateRound),
        ui::onCtlColor(&D::OnCtlColor),
        ui::onNotify(IDC_MARKS_LIST, ui::notify::KeyDown, &D::OnKeydownList),
        ui::onSysCommand(&D::OnSysCommand),
    };
    return table;
}

bool CMarksEditDlg::OnInitDialog()
{
    // The base class goes first, because the lines below already use the list and the buttons.
    ui::Dialog::OnInitDialog();
    m_list->SetExtendedStyle(m_list->GetExtendedStyle() | CEditableListCtrl::GridLines | CEditableListCtrl::FullRowSelect);
    // The width is a ninth of the list, rounded down: a list 700 wide gives columns of 77, which
    // take 693 together. It is kept for columns that MatchColumns inserts later, so it must be set
    // before the first InsertColumn.
    m_nColumnWidth = m_list->contentsRect().width() / kFullColumnCount;
    for (int column = 0; column < kFullColumnCount; ++column)
        InsertColumn(column, column);
    // The table kept from an earlier opening decides the columns, so a sort shows its rows under
    // their own headers.
    MatchColumns();
    setControlTexts();
    m_btnSave->SetGlyph(IDB_TICK, kTarvelGlyphTransparent);
    m_btnBack->SetGlyph(IDB_CROSS, kTarvelGlyphTransparent);
    AppendLanguageEntry(*this, m_szLanguage);
    // The exchange empties the member before the file is opened, so initialising the dialog again
    // does not open the same file a second time.
    if (m_fileToOpenAtStart)
        OpenFile(*std::exchange(m_fileToOpenAtStart, std::nullopt));
    return true;
}

void CMarksEditDlg::OnSysCommand(int command)
{
    OnLanguageCommand(command, m_szLanguage);
}

void CMarksEditDlg::setControlTexts()
{
    constexpr auto order = TextOrder::FrenchEnglishElseSpanish;
    setCaption(kCaption.in(m_szLanguage, order));
    ui::translateControls(*this, m_szLanguage, order, kControlTexts);
    // The items are emptied first, since this function fills the box anew at each call and would
    // otherwise double the rules. A rule's position is the number that m_nRounding holds and
    // UpdateMarks receives, so the order must be the same in the three languages. The selection is
    // set again at the end because the items it pointed to are gone.
    clearComboItems(IDC_ROUNDING);
    for (const LocalizedText& rule : kRoundingRules)
        addComboItem(IDC_ROUNDING, rule.in(m_szLanguage, order));
    setComboSelection(IDC_ROUNDING, m_nRounding);
}

void CMarksEditDlg::InsertColumn(int listColumn, int fullColumn)
{
    const LocalizedText& header = kColumnHeaders[static_cast<std::size_t>(fullColumn)];
    m_list->InsertColumn(listColumn, header.in(m_szLanguage, TextOrder::FrenchEnglishElseSpanish),
        CEditableListCtrl::ColumnFormat::Left, m_nColumnWidth);
}

// The list's columns follow the last file read: without identity columns the two name columns go,
// and they come back in front when a file with identity columns is read after one without.
void CMarksEditDlg::MatchColumns()
{
    const int wanted = m_editor.ColumnCount();
    // Deleting column 0 twice takes away the family name and then the first name, which has moved
    // up into its place.
    while (m_list->GetColumnCount() > wanted)
        m_list->DeleteColumn(0);
    // Columns come back from right to left. With seven left, 9 - 7 - 1 = 1 inserts the first name
    // at the front; with eight, 9 - 8 - 1 = 0 puts the family name before it.
    while (m_list->GetColumnCount() < wanted)
        InsertColumn(0, kFullColumnCount - m_list->GetColumnCount() - 1);
}

// Expects an empty list whose columns already match the editor, because rows are numbered from 0
// and each cell carries its list column. The list is hidden meanwhile, so it is not redrawn for
// each cell.
void CMarksEditDlg::FillList()
{
    m_list->hide();
    const std::vector<std::vector<CListCell>> rows = m_editor.ListRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int listRow = m_list->InsertItem(static_cast<int>(row), {});
        for (const CListCell& cell : rows[row])
            SetCell(listRow, cell);
    }
    m_list->show();
}

void CMarksEditDlg::ClearList()
{
    m_list->hide();
    m_list->DeleteAllItems();
    m_list->show();
}

void CMarksEditDlg::SetCell(int listRow, const CListCell& cell)
{
    m_list->SetCell(listRow, cell.column, cell.kind, cell.text, cell.textColour, cell.backgroundColour);
}

void CMarksEditDlg::SetCells(const std::vector<ChangedCell>& cells)
{
    for (const ChangedCell& changed : cells)
        SetCell(changed.listRow, changed.cell);
}

void CMarksEditDlg::OnBrowse()
{
    // The typed title, points and choices are read first, because OpenFile ends by writing the
    // members back to the controls and would otherwise replace them with older values.
    UpdateData(true);
    ui::FileOpenRequest request;
    request.owner = window();
    request.filter = "HTML Files (*.htm;*.html)|*.htm;*.html||";
    request.initialFolder = filenames::windows1252Name(std::filesystem::current_path());
    request.flags = ui::fileOpen::FileMustExist | ui::fileOpen::PathMustExist | ui::fileOpen::HideReadOnly;
    const std::optional<std::string> chosen = ui::chooseFileToOpen(request);
    if (chosen)
        OpenFile(filenames::nativePath(*chosen));
}

// A file that cannot be opened leaves the list and the table as they were.
void CMarksEditDlg::OpenFile(const std::filesystem::path& path)
{
    // Set before the attempt and shown by the last line in both cases, so after a failure the path
    // box names the file that could not be opened.
    m_strFilePath = filenames::windows1252Name(path);
    if (m_editor.OpenMarksFile(path)) {
        // The list is cleared once the file is known to open. Reading comes before MatchColumns,
        // since the file decides the columns, and MatchColumns comes before FillList, which places
        // cells by list column.
        ClearList();
        m_editor.ReadOpenedFileIntoTable();
        MatchColumns();
        // The new rows have not been sorted, and an indicator left over would make the next click
        // on that column reverse an order that is not there.
        m_list->ClearSortIndicator();
        FillList();
    }
    UpdateData(false);
}

void CMarksEditDlg::OnDblclkList(ui::Notification& notification)
{
    const std::vector<int> selected = m_list->GetSelectedRows();
    if (!selected.empty())
        m_list->EditCell(selected.front(), 1);
    notification.result = 0;
}

void CMarksEditDlg::OnColumnclickList(ui::Notification& notification)
{
    UpdateData(true);
    const int column = notification.subItem;
    // A click on the column that the header shows sorted in its key's own direction turns the order
    // round, and the next click turns it back.
    const std::optional<CEditableListCtrl::SortShown> shown = m_list->GetSortIndicator();
    // Marks naturally go descending, so a descending indicator on a mark column counts as the
    // key's own direction and this click reverses it. A click on another column starts in the
    // natural direction, even when both columns share a key, as the raw mark and the mark do.
    const bool ownDirectionShown = shown && shown->column == column
        && (shown->order == CEditableListCtrl::SortOrder::Ascending) == IsAscending(m_editor.SortKeyOfColumn(column));
    const SortDirection direction = ownDirectionShown ? SortDirection::Reversed : SortDirection::Natural;
    const MarkSortKey key = m_editor.SortByColumn(column, direction);
    // The sort reorders the table and not the list, so the list is emptied and filled again from
    // the table.
    ClearList();
    FillList();
    // The indicator shows the real order of the rows, not whether the direction was natural or
    // reversed; the comparison above relies on this at the next click.
    m_list->SetSortIndicator(column,
        IsAscending(key, direction) ? CEditableListCtrl::SortOrder::Ascending : CEditableListCtrl::SortOrder::Descending);
    notification.result = 0;
}

void CMarksEditDlg::OnEndlabeleditList(ui::Notification& notification)
{
    // A cancelled edit carries no text and changes nothing.
    if (notification.text)
        SetCells(m_editor.EndLabelEdit(notification.item, notification.subItem, *notification.text));
    notification.result = 0;
}

void CMarksEditDlg::OnBeginlabeleditList(ui::Notification& notification)
{
    notification.result = 0;
}

// Both update buttons do the same work: the points and the rounding rule are read and applied
// together, whichever button was pressed.
void CMarksEditDlg::OnUpdateRaise()
{
    UpdateAllMarks();
}

void CMarksEditDlg::OnUpdateRound()
{
    UpdateAllMarks();
}

void CMarksEditDlg::UpdateAllMarks()
{
    UpdateData(true);
    const MarksUpdate update = m_editor.UpdateMarks(m_strRaisePoints, m_nRounding);
    // Any other outcome leaves the list and the controls as they are, so the teacher's entries are
    // still there to be corrected.
    if (update.outcome != MarksUpdateOutcome::Updated)
        return;
    SetCells(update.cells);
    m_strRaisePoints = update.strRaisePoints;
    m_nRounding = update.nRounding;
    // The controls show the cleared values before the closing message, which waits for the teacher.
    UpdateData(false);
    m_editor.TellMarksUpdated();
}

void CMarksEditDlg::OnCtlColor(ui::ControlColours& colours, int controlId)
{
    if (controlId == ui::IDOK || controlId == ui::IDCANCEL)
        colours.background = kTarvelButtonFace;
}

void CMarksEditDlg::OnKeydownList(ui::Notification& notification)
{
    // Set before the early returns, so that each path through the handler leaves a result.
    notification.result = 0;
    if (notification.key != Qt::Key_Delete)
        return;
    const std::vector<int> selected = m_list->GetSelectedRows();
    if (selected.empty())
        return;
    // Each deletion moves the rows below it up by one, so the order of the returned rows matters:
    // with rows 2 and 5, removing 2 first would turn the old row 5 into row 4.
    for (const int listRow : m_editor.DeleteListRows(selected))
        m_list->DeleteItem(listRow);
}

// Enter in the points box raises the marks and in the rounding box rounds them; in the other boxes it
// does nothing, so that typing a title or a path never writes the report.
void CMarksEditDlg::pressDefaultButton()
{
    switch (focusedControl()) {
    case IDC_RAISE_POINTS:
        OnUpdateRaise();
        return;
    case IDC_ROUNDING:
        OnUpdateRound();
        return;
    case IDC_REPORT_TITLE:
    case IDC_MARKS_FILE_PATH:
        return;
    default:
        ui::Dialog::pressDefaultButton();
    }
}

// The dialog closes only after the report has been written. If the controls cannot be read, the
// choice of a path is cancelled or the writing fails, it stays open with the marks still in the
// list.
void CMarksEditDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    const PaperNumbers paperNumbers = m_bWritePaperNumber ? PaperNumbers::Written : PaperNumbers::Omitted;
    const std::optional<std::filesystem::path> report = ChooseReportPath();
    if (report && m_editor.WriteFinalReportAs(*report, m_strTitle, paperNumbers))
        EndDialog(ui::IDOK);
}

// The report keeps its usual name unless one lies there that this run did not write: the teacher
// then replaces it, saves under a name of the exam's own (what Enter does, so that a habit never
// replaces another exam's report), or goes back to the list.
std::optional<std::filesystem::path> CMarksEditDlg::ChooseReportPath()
{
    const std::filesystem::path usual = m_editor.FinalReportPath(m_programFolder);
    if (!m_editor.AsksBeforeReplacing(usual))
        return usual;
    switch (ui::messageBox({ markmessages::ReplaceReport(m_szLanguage, filenames::windows1252Name(usual)),
        std::string(markmessages::kProgramTitle), ui::MessageIcon::Warning, ui::MessageButtons::YesNoCancel,
        markmessages::ReplaceReportAnswers(m_szLanguage), ui::MessageAnswer::No })) {
    case ui::MessageAnswer::Yes:
        return usual;
    // Leaves the switch and goes on to the save dialog below.
    case ui::MessageAnswer::No:
        break;
    // Cancel, or any answer other than the two above, gives no path, and OnOK then keeps the
    // dialog open.
    default:
        return std::nullopt;
    }
    ui::FileOpenRequest request;
    request.owner = window();
    request.filter = "HTML Files (*.htm;*.html)|*.htm;*.html||";
    request.defaultExtension = "htm";
    // The member holds a Windows-1252 text, so it is made a native path to cut off the folders and
    // then turned back for NameAfterMarksFile.
    const std::string marksFile = filenames::windows1252Name(filenames::nativePath(m_strFilePath).filename());
    // Carries the suggested file name as well as the folder: for "Exam - marks.htm" in English,
    // the program folder followed by "Exam - marks (final).htm".
    request.initialFolder = filenames::windows1252Name(
        m_programFolder / filenames::nativePath(CFinalReport::NameAfterMarksFile(marksFile, m_szLanguage)));
    const std::optional<std::string> chosen = ui::chooseFileToSave(request);
    if (!chosen)
        return std::nullopt;
    return filenames::nativePath(*chosen);
}

void CMarksEditDlg::OnCancel()
{
    // The question is asked only when there are unsaved changes, and any answer but Yes keeps the
    // dialog open.
    if (m_editor.HasUnsavedChanges()
        && ui::messageBox(markmessages::UnsavedChanges(m_szLanguage), markmessages::kProgramTitle, ui::MessageIcon::Warning,
               ui::MessageButtons::YesNo)
            != ui::MessageAnswer::Yes)
        return;
    m_editor.GoBack();
    // The same dialog object can be opened again, and its path box is filled from this member, so
    // the old path is removed here.
    m_strFilePath.clear();
    EndDialog(ui::IDCANCEL);
}
