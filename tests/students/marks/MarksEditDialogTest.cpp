/*
 * Drives the real marks dialog with simulated clicks and keys, and checks both what its list shows
 * and what its table stores. The fixture answers file dialogs and message boxes through recorders,
 * so an answer is set before the click that needs it. A test usually browses to a fixture file,
 * edits, sorts or updates the rows, then leaves by Save or Go back. The table outlives a save and
 * is emptied by going back, so a test that opens the dialog again depends on how it was left.
 * Reports go to a program folder inside a temporary current folder, except in the test of the
 * default folder.
 */
#include "MarksRecorders.h"

#include "platform/text/FileNames.h"
#include "platform/ui/QtText.h"
#include "shared/languagedialog/CLanguageDlg.h"
#include "shared/languagedialog/LanguageDialogIds.h"
#include "students/controls/CGlyphButton.h"
#include "students/controls/CInPlaceEdit.h"
#include "students/marks/CMarksEditDlg.h"
#include "students/res/TarvelResources.h"
#include "students/res/resource.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/ui/FileOpenRecorder.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <utility>

namespace {

using ui::test::FileOpenRecorder;
using ui::test::MessageBoxRecorder;
using Kind = CellKind;

// Brings a Qt colour to the packed form in which the list reports its cell colours. The alpha
// value is dropped.
int packed(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

// Keeps, beside each message, what the points box and the rounding choice showed when it appeared.
class ControlsWhenAsked : public MessageBoxRecorder {
public:
    // Holds a reference to the dialog, which must outlive this recorder.
    explicit ControlsWhenAsked(const ui::Dialog& dialog)
        : m_dialog(dialog)
    {
    }
    // Reads the controls before handing the request to the base class, which records it and
    // supplies the answer. The message box is still pending at that moment, so the values are
    // those a teacher would see behind it.
    ui::MessageAnswer show(const ui::MessageBoxRequest& request) override
    {
        shown.emplace_back(m_dialog.text(IDC_RAISE_POINTS), m_dialog.comboSelection(IDC_ROUNDING));
        return MessageBoxRecorder::show(request);
    }

    // The points text and the rounding selection, one pair for each message and in the order of
    // asked().
    std::vector<std::pair<std::string, int>> shown;

private:
    const ui::Dialog& m_dialog;
};

class MarksEditDialog : public ::testing::Test {
protected:
    // The members are built before this body runs, so the dialog object exists before
    // application() is called here. open() comes last, once the application, the resources and the
    // program folder are in place.
    MarksEditDialog()
    {
        ui::test::application();
        registerTarvelResources();
        std::filesystem::create_directory(programFolder);
        open();
    }

    // Also used to open the same dialog again after it has ended, with whatever its table still
    // holds. The wait for an active window matters because focus, and with it the ending of an
    // edit, depends on activation.
    void open()
    {
        dialog.open();
        QApplication::setActiveWindow(dialog.window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.window()));
    }
    void browse(const char* fixture)
    {
        // The choice is queued first because the click runs the button's handler, file dialog
        // included, before it returns.
        files.choose(filenames::windows1252Name(MarksFixture(fixture)));
        QTest::mouseClick(dialog.control(IDC_BROWSE_MARKS), Qt::LeftButton);
    }
    CEditableListCtrl& list() { return *dialog.m_list; }
    void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // The cells are drawn on the viewport, which receives the mouse events, and the cell
        // rectangle is in its coordinates. Modifiers allow a Ctrl click that extends the
        // selection.
        QTest::mouseClick(list().viewport(), Qt::LeftButton, modifiers, list().GetCellRect(row, column).center());
    }
    void clickHeader(int column)
    {
        QHeaderView* header = list().header();
        // The viewport position allows for horizontal scrolling. The middle of the section keeps
        // clear of its edges, where a press would resize the column instead of sorting.
        const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    }
    // Opens the editor on the cell with a click, replaces its text and presses Enter.
    void typeInto(int row, int column, const char* text)
    {
        clickCell(row, column);
        // A failed assertion leaves this helper only. The calling test goes on and reports its own
        // failures.
        ASSERT_TRUE(list().GetEditBox() && list().GetEditBox()->isVisible());
        QTest::keyClicks(list().GetEditBox(), text);
        QTest::keyClick(list().GetEditBox(), Qt::Key_Return);
    }
    // Reads the texts as shown, from top to bottom. Compare with tableRow(), which reads the
    // stored values.
    std::vector<std::string> column(int listColumn)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list().GetItemCount(); ++row)
            texts.push_back(list().GetItemText(row, listColumn));
        return texts;
    }
    // Takes an index in the table, not a list row. The two agree until a row is deleted, because
    // deleted rows keep their place in the table; sorting moves the table rows themselves.
    CMarkRow& tableRow(int index) { return *dialog.m_editor.m_table.GetAt(index); }
    std::vector<std::string> texts(const std::vector<ui::MessageBoxRequest>& asked)
    {
        std::vector<std::string> shown;
        for (const ui::MessageBoxRequest& request : asked)
            shown.push_back(request.text);
        return shown;
    }

    // The order of the members matters: programFolder is derived from folder, and the dialog takes
    // programFolder. Destruction runs the other way, so the dialog goes while the recorders and
    // the folder still exist.
    ScopedCurrentFolder folder;
    std::filesystem::path programFolder = folder.path() / "program";
    MessageBoxRecorder messages;
    FileOpenRecorder files;
    CMarksEditDlg dialog { programFolder };
};

TEST_F(MarksEditDialog, BrowsingReadsTheFileIntoTheListWithItsKindsAndColours)
{
    browse("fr-identite.htm");

    ASSERT_EQ(files.asked().size(), 1u);
    EXPECT_EQ(files.asked()[0].filter, "HTML Files (*.htm;*.html)|*.htm;*.html||");
    EXPECT_EQ(files.asked()[0].initialFolder, filenames::windows1252Name(folder.path())) << "the current folder";
    EXPECT_EQ(files.asked()[0].flags, ui::fileOpen::FileMustExist | ui::fileOpen::PathMustExist | ui::fileOpen::HideReadOnly);
    EXPECT_EQ(dialog.text(IDC_MARKS_FILE_PATH), filenames::windows1252Name(MarksFixture("fr-identite.htm")));
    EXPECT_TRUE(messages.asked().empty());
    ASSERT_EQ(list().GetItemCount(), 4);
    ASSERT_EQ(list().GetColumnCount(), 9);

    // A cell without a colour of its own reports the list's palette colour, so the expected
    // defaults are read from the palette rather than written as numbers.
    const int text = packed(list().palette().color(QPalette::Text));
    const int base = packed(list().palette().color(QPalette::Base));
    struct Cell {
        int row;
        int column;
        const char* text;
        Kind kind;
        int textColour;
        int background;
    };
    // A name shown as "?" has a grey background. The doubt and identity columns set their text
    // colour explicitly, red for "oui" and "(*)" and black otherwise, whatever the palette says.
    // Only the verdict column has the three result colours.
    for (const Cell& c : {
             Cell { 0, 0, "DUPONT", Kind::Editable, text, base },
             Cell { 1, 0, "?", Kind::Editable, text, Rgb(175, 175, 175) },
             Cell { 2, 1, "?", Kind::Editable, text, Rgb(175, 175, 175) },
             Cell { 0, 1, "Jean ", Kind::Editable, text, base },
             Cell { 0, 2, "21001", Kind::Editable, text, base },
             Cell { 0, 3, "27/40", Kind::ReadOnly, text, base },
             Cell { 0, 4, "13.50", Kind::Editable, text, base },
             Cell { 0, 5, "ADMIS", Kind::ReadOnly, text, Rgb(215, 238, 255) },
             Cell { 1, 5, "REFUSE", Kind::ReadOnly, text, Rgb(255, 155, 155) },
             Cell { 3, 5, "DEFAILLANT", Kind::ReadOnly, text, Rgb(255, 255, 155) },
             Cell { 1, 6, "oui", Kind::ReadOnly, Rgb(255, 0, 0), base },
             Cell { 0, 6, "non", Kind::ReadOnly, Rgb(0, 0, 0), base },
             Cell { 0, 7, "0002", Kind::ReadOnly, text, base },
             Cell { 3, 7, "~", Kind::ReadOnly, text, base },
             Cell { 0, 8, "(*)", Kind::ReadOnly, Rgb(255, 0, 0), base },
             Cell { 1, 8, "", Kind::ReadOnly, Rgb(0, 0, 0), base },
         }) {
        SCOPED_TRACE(testing::Message() << "cell " << c.row << ", " << c.column);
        EXPECT_EQ(list().GetItemText(c.row, c.column), c.text);
        EXPECT_EQ(list().GetCellAttr(c.row, c.column), (CELLATTR { c.kind, c.textColour, c.background }));
    }
}

TEST_F(MarksEditDialog, ColumnsAndTextsFollowTheLanguage)
{
    // Labels 1022, 1023, 1024 and 1026, check box 1012, the buttons 1015, 1016, Go back, Save and 1011.
    const int translated[] = { IDC_REPORT_TITLE_LABEL, IDC_RAISE_LABEL, IDC_POINTS_LABEL, IDC_ROUNDING_LABEL,
        IDC_WRITE_PAPER_NUMBER, IDC_UPDATE_RAISE, IDC_UPDATE_ROUND, ui::IDCANCEL, ui::IDOK, IDC_BROWSE_MARKS };
    struct Case {
        const char* language;
        const char* caption;
        std::vector<std::string_view> headers;
        std::vector<std::string_view> rounding;
        std::vector<std::string_view> texts;
    };
    for (const Case& c : {
             Case { "FR", "Editer un fichier de notes",
                 { "NOM", "Prénom"_w1252, "Numéro"_w1252, "Note Brute", "Note(sur 20)", "Verdict", "Doute(s)", "Copie (scan)",
                     "Identité"_w1252 },
                 { "Point entier le plus proche", "Demi-point le plus proche", "Quart de point le plus proche",
                     "Point entier inférieur"_w1252, "Point entier supérieur"_w1252, "Demi-point inférieur"_w1252,
                     "Demi-point supérieur"_w1252, "Quart de point inférieur"_w1252, "Quart de point supérieur"_w1252 },
                 { "Titre ", "Rehausser les notes de :", "points", "Arrondir au :",
                     "Ecrire le numéro de copie dans le rapport de notes final (pour les réclamations)"_w1252,
                     "Mettre à jour "_w1252, "Mettre à jour "_w1252, "Revenir", "Sauvegarder",
                     "Chercher le fichier à éditer"_w1252 } },
             Case { "EN", "Edit a marks file",
                 { "NAME", "First name", "Number", "Brute mark", "Mark (/20)", "Result", "Doubt(s)", "Paper (scan)", "Identity" },
                 { "Nearest point", "Nearest half point", "Nearest 0.25 point", "Point below", "Point above", "Half point below",
                     "Half point above", "0.25 below", "0.25 above" },
                 { "Title", "Increase all marks of :", "points", "Round all marks",
                     "Write the paper number in the final report (in case of student revision demand)", "Update", "Update",
                     "Go back", "Save", "Search the file to edit" } },
             Case { "ES", "Editar un fichero de notas",
                 { "APELLIDO", "Nombre", "Número"_w1252, "Nota Bruta", "Nota (/ 20)", "Sentencia", "Duda(s)", "Copia (scan)",
                     "Identidad" },
                 { "Entero más cercano"_w1252, "Medio punto más cercano"_w1252, "Cuarto punto más cercano"_w1252,
                     "Entero inferior", "Entero superior", "Medio punto inferior", "Medio punto superior",
                     "Cuarto punto inferior", "Cuarto punto superior" },
                 { "Título"_w1252, "Aumentar las notas de :", "puntos", "Redondear :",
                     "Escribir el número de copia en el informe final (en caso de petición de un estudiante)"_w1252,
                     "Actualizar", "Actualizar", "Ir atrás"_w1252, "Grabar", "Buscar el fichero a editar" } },
         }) {
        SCOPED_TRACE(c.language);
        // The language is set before opening because the captions, columns and choices are filled
        // in by open(). The same dialog serves all three languages, which also shows that opening
        // again replaces the columns and choices rather than adding to them.
        dialog.m_szLanguage.assign(c.language);
        open();
        EXPECT_EQ(dialog.caption(), c.caption);
        for (std::size_t i = 0; i < std::size(translated); ++i)
            EXPECT_EQ(dialog.text(translated[i]), c.texts[i]) << "control " << translated[i];
        constexpr unsigned reportLook = CEditableListCtrl::GridLines | CEditableListCtrl::FullRowSelect;
        // Only these two bits are compared, so the list may carry other styles as well.
        EXPECT_EQ(list().GetExtendedStyle() & reportLook, reportLook);
        ASSERT_EQ(list().GetColumnCount(), 9);
        for (int column = 0; column < 9; ++column)
            EXPECT_EQ(ui::fromQt(list().model()->headerData(column, Qt::Horizontal).toString()),
                c.headers[static_cast<std::size_t>(column)]);
        EXPECT_EQ(list().header()->sectionSize(8), list().contentsRect().width() / 9);
        // The order of these nine texts is the numbering of the rounding rules: item 0 is the
        // nearest point, item 4 the point above, item 8 the quarter above.
        ASSERT_EQ(dialog.comboCount(IDC_ROUNDING), 9);
        for (int item = 0; item < 9; ++item)
            EXPECT_EQ(dialog.comboItem(IDC_ROUNDING, item), c.rounding[static_cast<std::size_t>(item)]);
        EXPECT_TRUE(dialog.m_btnSave->hasGlyph());
        EXPECT_TRUE(dialog.m_btnBack->hasGlyph());
    }
}

TEST_F(MarksEditDialog, SaveShowsTheTickAndGoBackTheCrossOnTheButtonColourOfTheDialog)
{
    struct Case {
        int id;
        CGlyphButton& button;
        bool red;
    };
    for (const Case& c : { Case { ui::IDOK, *dialog.m_btnSave, false }, Case { ui::IDCANCEL, *dialog.m_btnBack, true } }) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(dialog.controlColours(dialog.control(c.id)).background, QColor(212, 208, 200));
        // The button is drawn into an image and its glyph area is searched pixel by pixel. The
        // rectangle is used directly as image coordinates, which holds at a device pixel ratio of
        // 1.
        const QImage image = c.button.grab().toImage();
        int red = 0;
        int green = 0;
        const QRect glyph = c.button.imageRect();
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // inclusive comparisons.
        for (int y = glyph.top(); y <= glyph.bottom(); ++y) {
            for (int x = glyph.left(); x <= glyph.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Each condition adds 0 or 1. The button colour 212, 208, 200 meets neither one,
                // since both its red and its green are above 80.
                red += pixel.red() > 150 && pixel.green() < 80;
                green += pixel.green() > 150 && pixel.red() < 80;
            }
        }
        // More than 20 pixels of the expected colour leave room for softened edges, while the
        // other colour must not occur at all.
        EXPECT_GT(c.red ? red : green, 20);
        EXPECT_EQ(c.red ? green : red, 0);
    }
    EXPECT_NE(dialog.controlColours(dialog.control(IDC_BROWSE_MARKS)).background, QColor(212, 208, 200))
        << "the other controls keep the dialog's colours";
}

TEST_F(MarksEditDialog, AClickOnAMarkOpensTheEditorOverItAndEscapeCancels)
{
    browse("fr-identite.htm");
    clickCell(0, 4);
    CInPlaceEdit* box = list().GetEditBox();
    ASSERT_TRUE(box && box->isVisible());
    // The edit box covers its cell exactly; both rectangles are in the viewport's coordinates.
    EXPECT_EQ(box->geometry(), list().GetCellRect(0, 4));
    EXPECT_EQ(box->text(), "13.50");
    QTest::keyClicks(box, "19");
    // Escape has to be used up by the edit box. If it went on to the dialog, it would count as Go
    // back.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(list().GetItemText(0, 4), "13.50");
    EXPECT_EQ(tableRow(0).m_strMark, "13.50");
    EXPECT_FALSE(dialog.endResult()) << "Escape in the box does not close the dialog";
    EXPECT_TRUE(messages.asked().empty());
}

TEST_F(MarksEditDialog, AMarkOutOfRangeIsRefusedOnceWhenTheEditEndsWithAClickElsewhere)
{
    browse("fr-identite.htm");
    clickCell(0, 4);
    QTest::keyClicks(list().GetEditBox(), "20.01");
    // The click lands on a read-only cell, so it opens no second editor. It ends the edit while
    // the box also loses the focus, and the two together must still report the mark once. The
    // message does not swallow the click: row 2 is selected afterwards.
    clickCell(2, 3);
    ASSERT_EQ(messages.asked().size(), 1u) << "the edit was reported once";
    EXPECT_EQ(messages.asked()[0].text, "La note doit être comprise entre 0 et 20 ou -1 pour un candidat défaillant"_w1252);
    EXPECT_EQ(messages.asked()[0].caption, "Erreur");
    EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(list().GetItemText(0, 4), "13.50");
    EXPECT_EQ(tableRow(0).m_strMark, "13.50");
    EXPECT_EQ(list().GetSelectedRows(), std::vector<int> { 2 });
}

TEST_F(MarksEditDialog, EnterStoresAMarkWithoutClosingTheDialog)
{
    browse("fr-identite.htm");
    // The raw mark follows from 15 * 40 / 20 = 30, and passing 10 changes the verdict and its
    // colour in the same step.
    typeInto(1, 4, "15");
    EXPECT_FALSE(dialog.endResult());
    EXPECT_TRUE(messages.asked().empty()) << "Save was not pressed";
    EXPECT_EQ(tableRow(1).m_strMark, "15");
    EXPECT_EQ(tableRow(1).m_strVerdict, "ADMIS");
    EXPECT_EQ(tableRow(1).m_strRawMark, "30/40");
    EXPECT_EQ(list().GetItemText(1, 5), "ADMIS");
    EXPECT_EQ(list().GetCellBkColor(1, 5), Rgb(215, 238, 255));
    EXPECT_EQ(list().GetItemText(1, 3), "30/40");
    // Without an open edit box the key goes to the list, which must keep it from pressing the
    // dialog's Save button.
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_FALSE(dialog.endResult()) << "nor does Enter in the list";
}

TEST_F(MarksEditDialog, AFamilyNameTypedInLowerCaseIsStoredInCapitals)
{
    browse("fr-identite.htm");
    typeInto(1, 0, "martin");
    EXPECT_EQ(tableRow(1).m_strName, "MARTIN");
    EXPECT_EQ(list().GetItemText(1, 0), "martin") << "shown as typed until the list is filled again";
    EXPECT_EQ(list().GetCellBkColor(1, 0), Rgb(255, 255, 255)) << "the grey of \"?\" is gone";
    // Sorting fills the list again from the table, so the stored capitals now replace the text as
    // typed.
    clickHeader(0);
    EXPECT_EQ(column(0), (std::vector<std::string> { "DUPONT", "LEROY", "MARTIN", "MOREAU" }));
}

TEST_F(MarksEditDialog, DeletingRowTwoThenEditingTheNewRowTwoChangesTheStudentShownThere)
{
    browse("classe-1re-s2.htm");
    ASSERT_EQ(list().GetItemCount(), 30);
    // The numbers are copied before the deletion, because the same indexes show other students in
    // the list afterwards.
    const std::string deleted = tableRow(1).m_strNumber;
    const std::string shownNext = tableRow(2).m_strNumber;
    // Column 3 is read-only, so the click selects the row without opening an editor, and the
    // Delete key that follows reaches the list.
    clickCell(1, 3);
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(list().GetItemCount(), 29);
    EXPECT_TRUE(tableRow(1).m_bDeleted);
    EXPECT_EQ(list().GetItemText(1, 2), shownNext);

    const std::string before = tableRow(1).m_strMark;
    // List row 1 is now table row 2. Used directly as a table index, the row would change the
    // deleted student's mark instead.
    typeInto(1, 4, "12");
    EXPECT_EQ(tableRow(2).m_strMark, "12");
    EXPECT_EQ(tableRow(1).m_strMark, before);

    QTest::mouseClick(dialog.control(ui::IDOK), Qt::LeftButton);
    EXPECT_EQ(dialog.endResult(), ui::IDOK);
    // The saved report leaves out the deleted student, although that row is still in the table.
    const std::string report = ReadBytes(programFolder / "Notes (finales).htm");
    EXPECT_EQ(report.find(deleted), std::string::npos);
    EXPECT_NE(report.find(shownNext), std::string::npos);
}

TEST_F(MarksEditDialog, RowsOneAndThreeAreDeletedTogether)
{
    browse("fr-identite.htm");
    clickCell(0, 3);
    // Ctrl adds row 2 to the selection instead of replacing it. Rows 0 and 2 then go in one step,
    // and the table flags exactly these two.
    clickCell(2, 3, Qt::ControlModifier);
    ASSERT_EQ(list().GetSelectedRows(), (std::vector<int> { 0, 2 }));
    QTest::keyClick(&list(), Qt::Key_Delete);
    EXPECT_EQ(column(2), (std::vector<std::string> { "21002", "21004" }));
    EXPECT_TRUE(tableRow(0).m_bDeleted);
    EXPECT_FALSE(tableRow(1).m_bDeleted);
    EXPECT_TRUE(tableRow(2).m_bDeleted);
    EXPECT_FALSE(tableRow(3).m_bDeleted);
}

TEST_F(MarksEditDialog, AColumnClickSortsTheTableAndRefillsTheList)
{
    browse("fr-identite.htm");
    clickHeader(4);
    // Marks sort from the best down at the first click, student numbers from the lowest up.
    EXPECT_EQ(column(4), (std::vector<std::string> { "18.00", "13.50", "6.00", "0.00" }));
    // The sort moves the rows of the table itself, so table row 0 is now the student with 18.00.
    EXPECT_EQ(tableRow(0).m_strNumber, "21003");
    clickHeader(2);
    EXPECT_EQ(column(2), (std::vector<std::string> { "21001", "21002", "21003", "21004" }));
    // The refill sets the cell kinds again. Without that the marks could no longer be edited after
    // a sort.
    EXPECT_EQ(list().GetCellAttr(0, 4)->kind, Kind::Editable);
}

TEST_F(MarksEditDialog, TheUpdateButtonsRaiseOrRoundEveryMarkAndSaySo)
{
    browse("fr-identite.htm");
    // Created after the fixture's recorder, this one gets the messages that follow.
    ControlsWhenAsked boxes(dialog);
    dialog.setText(IDC_RAISE_POINTS, "3");
    // The rounding choice is set as well but ignored by the raise: 13.50 + 3 stays 16.50 and is
    // not cut to 16.00. The 18.00 would become 21 and is held at 20.00, and the absent student
    // keeps 0.00.
    dialog.setComboSelection(IDC_ROUNDING, 3);
    QTest::mouseClick(dialog.control(IDC_UPDATE_RAISE), Qt::LeftButton);
    EXPECT_EQ(column(4), (std::vector<std::string> { "16.50", "9.00", "20.00", "0.00" }));
    EXPECT_EQ(dialog.text(IDC_RAISE_POINTS), "");
    ASSERT_EQ(boxes.asked().size(), 1u);
    EXPECT_EQ(boxes.asked()[0].text, "Notes mises à jour"_w1252);
    EXPECT_EQ(boxes.shown[0], std::pair(std::string(), -1)) << "the message comes once the controls show them cleared";

    dialog.setComboSelection(IDC_ROUNDING, 4);
    QTest::mouseClick(dialog.control(IDC_UPDATE_ROUND), Qt::LeftButton);
    // Point above: 16.50 gives 17, and 9.00 gives 10 because an exact point moves up too, which
    // turns that student's verdict into a pass. 20.00 would give 21 and is held at 20.00.
    EXPECT_EQ(column(4), (std::vector<std::string> { "17.00", "10.00", "20.00", "0.00" }));
    EXPECT_EQ(column(5), (std::vector<std::string> { "ADMIS", "ADMIS", "ADMIS", "DEFAILLANT" }));
    EXPECT_EQ(dialog.comboSelection(IDC_ROUNDING), -1);
    EXPECT_EQ(boxes.asked().size(), 2u);

    // A raise and a rounding have rewritten the cells by now, and a mark can still be typed: 11.5
    // * 40 / 20 = 23.
    typeInto(1, 4, "11,5");
    EXPECT_EQ(tableRow(1).m_strMark, "11,5") << "a mark stays editable after every operation";
    EXPECT_EQ(tableRow(1).m_strRawMark, "23/40");
}

TEST_F(MarksEditDialog, EnterInThePointsBoxRaisesTheMarksAndInTheTitleBoxDoesNothing)
{
    browse("fr-identite.htm");
    QTest::mouseClick(dialog.control(IDC_RAISE_POINTS), Qt::LeftButton);
    QTest::keyClicks(dialog.control(IDC_RAISE_POINTS), "2,5");
    // Enter in this box does the work of the Update button beside it: 13.50 becomes 16.00, 6.00
    // becomes 8.50, and 18.00 is held at 20.00.
    QTest::keyClick(dialog.control(IDC_RAISE_POINTS), Qt::Key_Return);
    EXPECT_FALSE(dialog.endResult());
    EXPECT_EQ(column(4), (std::vector<std::string> { "16.00", "8.50", "20.00", "0.00" }));
    EXPECT_EQ(texts(messages.asked()), std::vector<std::string> { std::string("Notes mises à jour"_w1252) });

    QTest::mouseClick(dialog.control(IDC_REPORT_TITLE), Qt::LeftButton);
    QTest::keyClicks(dialog.control(IDC_REPORT_TITLE), "Chimie");
    // In the title box Enter must not reach Save. No further message and no report file prove that
    // it did not.
    QTest::keyClick(dialog.control(IDC_REPORT_TITLE), Qt::Key_Return);
    EXPECT_FALSE(dialog.endResult());
    EXPECT_EQ(messages.asked().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(programFolder / "Notes (finales).htm"));
}

TEST_F(MarksEditDialog, F2OrEnterOnASelectedRowEditsItsFirstEditableCell)
{
    for (const Qt::Key key : { Qt::Key_F2, Qt::Key_Return }) {
        browse("fr-identite.htm");
        // The click is on a read-only column, so the row is selected and no editor is open when
        // the key arrives. The editor then opens on column 0, not on the column clicked.
        clickCell(2, 3);
        QTest::keyClick(&list(), key);
        ASSERT_TRUE(list().GetEditBox() && list().GetEditBox()->isVisible()) << key;
        EXPECT_EQ(list().GetEditBox()->item(), 2);
        EXPECT_EQ(list().GetEditBox()->subItem(), 0);
        QTest::keyClicks(list().GetEditBox(), "leroux");
        QTest::keyClick(list().GetEditBox(), Qt::Key_Return);
        EXPECT_EQ(tableRow(2).m_strName, "LEROUX");
        EXPECT_FALSE(dialog.endResult());
        // A file read is added to the rows already in the table, so the second key starts over
        // instead of meeting the rows changed for the first.
        dialog.m_editor.GoBack();
    }
    browse("fr-sans-identite.htm");
    clickCell(1, 3);
    QTest::keyClick(&list(), Qt::Key_F2);
    ASSERT_TRUE(list().GetEditBox() && list().GetEditBox()->isVisible());
    EXPECT_EQ(list().GetEditBox()->subItem(), 0) << "the student number";
}

TEST_F(MarksEditDialog, TheHeaderShowsTheColumnAndTheDirectionOfTheSort)
{
    browse("fr-identite.htm");
    // The rows of a file stand in the file's order, so no arrow is shown until a column is
    // clicked.
    EXPECT_FALSE(list().header()->isSortIndicatorShown());
    clickHeader(4);
    EXPECT_TRUE(list().header()->isSortIndicatorShown());
    EXPECT_EQ(list().header()->sortIndicatorSection(), 4);
    // The arrow tells the real direction of the values. The first click gives each column its own
    // natural order, which is descending for marks and ascending for names.
    EXPECT_EQ(list().header()->sortIndicatorOrder(), Qt::DescendingOrder) << "the best marks first";
    clickHeader(0);
    EXPECT_EQ(list().header()->sortIndicatorSection(), 0);
    EXPECT_EQ(list().header()->sortIndicatorOrder(), Qt::AscendingOrder);
    browse("fr-identite.htm");
    EXPECT_FALSE(list().header()->isSortIndicatorShown()) << "the rows read are in no column's order";
}

TEST_F(MarksEditDialog, ASecondClickOnTheColumnReversesTheSortAndTheArrow)
{
    browse("fr-identite.htm");
    const std::vector<std::string> best { "18.00", "13.50", "6.00", "0.00" };
    const std::vector<std::string> worst { "0.00", "6.00", "13.50", "18.00" };
    // Each entry gives the column clicked, the marks expected and the arrow. The marks are left
    // empty for the click on the name column, where only the arrow is checked. The last entry
    // shows that coming back from another column starts at the best marks again, whatever
    // direction was used there before.
    const std::tuple<int, std::vector<std::string>, Qt::SortOrder> clicks[] = {
        { 4, best, Qt::DescendingOrder },
        { 4, worst, Qt::AscendingOrder },
        { 4, best, Qt::DescendingOrder },
        { 0, {}, Qt::AscendingOrder },
        { 4, best, Qt::DescendingOrder },
    };
    for (const auto& [section, marks, order] : clicks) {
        clickHeader(section);
        if (!marks.empty()) {
            EXPECT_EQ(column(4), marks);
        }
        EXPECT_EQ(list().header()->sortIndicatorSection(), section);
        EXPECT_EQ(list().header()->sortIndicatorOrder(), order);
    }
    clickHeader(0);
    const std::vector<std::string> names = column(0);
    clickHeader(0);
    // The four names are all different, so the second click must give the exact reverse of the
    // first.
    EXPECT_EQ(column(0), std::vector<std::string>(names.rbegin(), names.rend()));
    EXPECT_EQ(list().header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Reading a file forgets both the sorted column and its direction. Otherwise the next click on
    // the same column could count as a second one and reverse the order.
    browse("fr-identite.htm");
    clickHeader(4);
    EXPECT_EQ(list().header()->sortIndicatorOrder(), Qt::DescendingOrder) << "a new file starts at the key's own order";
}

TEST_F(MarksEditDialog, TheSystemMenuOffersTheLanguageDialog)
{
    ASSERT_NE(dialog.systemMenu(), nullptr);
    const QList<QAction*> entries = dialog.systemMenu()->actions();
    ASSERT_EQ(entries.size(), 1);
    // This has to be arranged before the menu entry is triggered, because trigger() returns only
    // once the modal dialog has closed.
    ui::test::whenModalShown([](QWidget* modal) {
        auto* language = static_cast<CLanguageDlg*>(ui::Dialog::owning(modal));
        ASSERT_NE(language, nullptr);
        QTest::mouseClick(language->control(IDC_ENGLISH), Qt::LeftButton, {}, QPoint(6, 5));
        QTest::mouseClick(language->control(ui::IDOK), Qt::LeftButton);
    });
    entries[0]->trigger();
    // The relative name works because the fixture has made its temporary folder the current one,
    // which is where the language file is written.
    EXPECT_EQ(ReadBytes("language.cfg"), "EN");
    EXPECT_EQ(texts(messages.asked()), std::vector<std::string> { "Ordalon and Tarvel will speak English from their next start." });
    EXPECT_FALSE(dialog.endResult());
}

TEST_F(MarksEditDialog, AtEveryOpeningTheColumnsMatchTheTable)
{
    browse("fr-sans-identite.htm");
    QTest::mouseClick(dialog.control(ui::IDOK), Qt::LeftButton);
    ASSERT_EQ(dialog.endResult(), ui::IDOK);
    // After a save the table keeps its rows and the layout of the last file read, so the dialog
    // opens with seven columns instead of nine.
    open();
    ASSERT_EQ(list().GetColumnCount(), 7);
    EXPECT_EQ(ui::fromQt(list().model()->headerData(0, Qt::Horizontal).toString()), "Numéro"_w1252);
    // The list is empty after opening although the table is not. The click sorts the table and
    // fills the list from it, which shows whether marks and headers still line up.
    clickHeader(2);
    EXPECT_EQ(column(2), (std::vector<std::string> { "15.50", "7.50", "0.00" })) << "marks under the mark header";
    EXPECT_EQ(column(3), (std::vector<std::string> { "ADMIS", "REFUSE", "DEFAILLANT" }));
}

// Escape, the close box and "Revenir" ask before edits that no saved report holds are given up.
TEST_F(MarksEditDialog, GoingBackWithUnsavedEditsAsksFirst)
{
    // Each way out is kept as a function, so the same checks run for all three. Escape is sent to
    // the title box, from where it has to reach the dialog.
    const struct {
        const char* way;
        std::function<void()> goBack;
    } ways[] = {
        { "Revenir", [this] { QTest::mouseClick(dialog.control(ui::IDCANCEL), Qt::LeftButton); } },
        { "Escape", [this] { QTest::keyClick(dialog.control(IDC_REPORT_TITLE), Qt::Key_Escape); } },
        { "close box", [this] { dialog.window()->close(); } },
    };
    const ui::MessageBoxRequest question { std::string("Vos modifications ne sont dans aucun rapport enregistré. Revenir sans "
                                                       "les enregistrer ?"_w1252),
        "Tarvel", ui::MessageIcon::Warning, ui::MessageButtons::YesNo };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // First without an edit: reading a file alone is nothing that could be lost.
        browse("fr-identite.htm");
        way.goBack();
        EXPECT_EQ(dialog.endResult(), ui::IDCANCEL) << "nothing to lose, nothing asked";
        EXPECT_TRUE(messages.asked().empty());

        // Three kinds of change count as unsaved: a typed mark, a deleted row and an update of all
        // the marks. Each one starts from a newly opened dialog and a file just read.
        for (const auto& edit : std::vector<std::function<void()>> {
                 [this] { typeInto(0, 4, "12"); },
                 [this] { clickCell(1, 3); QTest::keyClick(&list(), Qt::Key_Delete); },
                 [this] { dialog.setText(IDC_RAISE_POINTS, "1"); QTest::mouseClick(dialog.control(IDC_UPDATE_RAISE), Qt::LeftButton); },
             }) {
            open();
            browse("fr-identite.htm");
            edit();
            // The raise shows its own closing message, which is cleared so that the question is
            // the only one left to count.
            messages.clear();
            messages.answer(ui::MessageAnswer::No);
            way.goBack();
            ASSERT_EQ(messages.asked().size(), 1u);
            const ui::MessageBoxRequest& asked = messages.asked()[0];
            // Only the text, caption, icon and buttons are compared; the other members of the
            // request are left out.
            EXPECT_EQ(std::tie(asked.text, asked.caption, asked.icon, asked.buttons),
                std::tie(question.text, question.caption, question.icon, question.buttons));
            EXPECT_FALSE(dialog.endResult()) << "No keeps the dialog open";
            EXPECT_EQ(dialog.m_editor.m_table.GetCount(), 4);
            // The same way out is tried again with the other answer. No has kept the four rows,
            // and Yes ends the dialog and empties the table.
            messages.answer(ui::MessageAnswer::Yes);
            way.goBack();
            EXPECT_EQ(dialog.endResult(), ui::IDCANCEL);
            EXPECT_EQ(dialog.m_editor.m_table.GetCount(), 0);
        }
        messages.clear();
        open();
        browse("fr-identite.htm");
        typeInto(0, 4, "12");
        QTest::mouseClick(dialog.control(ui::IDOK), Qt::LeftButton);
        ASSERT_EQ(dialog.endResult(), ui::IDOK);
        // The table still holds the edited rows after the save. Since they are in a report, going
        // back asks nothing this time.
        open();
        messages.clear();
        way.goBack();
        EXPECT_EQ(dialog.endResult(), ui::IDCANCEL) << "the edits are in the saved report";
        EXPECT_TRUE(messages.asked().empty());
        // Leaves the dialog open for the next way out, as the fixture did for the first.
        open();
    }
}

TEST_F(MarksEditDialog, GoBackEmptiesTheTableAndThePath)
{
    browse("fr-identite.htm");
    QTest::mouseClick(dialog.control(ui::IDCANCEL), Qt::LeftButton);
    EXPECT_EQ(dialog.endResult(), ui::IDCANCEL);
    EXPECT_EQ(dialog.m_editor.m_table.GetCount(), 0);
    EXPECT_EQ(dialog.m_strFilePath, "");
    // Going back also closes the scanner that reads the marks file.
    EXPECT_FALSE(dialog.m_editor.m_scanner.m_bOpen);
    open();
    EXPECT_EQ(list().GetItemCount(), 0);
    // With an empty table the list has the nine columns of the layout with identity.
    EXPECT_EQ(list().GetColumnCount(), 9);
    EXPECT_EQ(dialog.text(IDC_MARKS_FILE_PATH), "");
    EXPECT_FALSE(std::filesystem::exists(programFolder / "Notes (finales).htm"));
}

TEST_F(MarksEditDialog, AfterSaveTheNextFileReadIsAppendedAndTheColumnsFollowIt)
{
    browse("fr-identite.htm");
    QTest::mouseClick(dialog.control(ui::IDOK), Qt::LeftButton);
    EXPECT_EQ(dialog.endResult(), ui::IDOK);
    // Saving gives two messages in this order: the warning that the final report cannot be edited,
    // then the end message with the path of the report written.
    EXPECT_EQ(texts(messages.asked()),
        (std::vector<std::string> { std::string("Attention, le fichier de notes final n'est pas éditable par Tarvel !"_w1252),
            std::string("Opération terminée !\n\n"_w1252) + filenames::windows1252Name(programFolder / "Notes (finales).htm") }));
    EXPECT_TRUE(std::filesystem::exists(programFolder / "Notes (finales).htm"));

    open();
    EXPECT_EQ(list().GetItemCount(), 0) << "each opening starts with an empty list";
    browse("fr-sans-identite.htm");
    ASSERT_EQ(list().GetColumnCount(), 7);
    EXPECT_EQ(ui::fromQt(list().model()->headerData(0, Qt::Horizontal).toString()), "Numéro"_w1252);
    // The four rows kept from the saved file come first, then the three just read. The columns
    // follow the file read last, so the earlier students are shown without their names.
    EXPECT_EQ(column(0), (std::vector<std::string> { "21001", "21002", "21003", "21004", "1001", "1002", "1003" }));

    browse("fr-identite.htm");
    ASSERT_EQ(list().GetColumnCount(), 9);
    EXPECT_EQ(ui::fromQt(list().model()->headerData(1, Qt::Horizontal).toString()), "Prénom"_w1252);
    // 4 + 3 + 4 rows. Reading a file with identity brings the name columns back for the whole
    // list, and the last row is the last student of that file.
    EXPECT_EQ(list().GetItemCount(), 11);
    EXPECT_EQ(list().GetItemText(10, 0), "MOREAU");
}

TEST_F(MarksEditDialog, ADoubleClickEditsTheFirstNameOnlyWithIdentityColumns)
{
    browse("fr-identite.htm");
    // The double click is on column 6, but the editor opens on column 1 of that row, the first
    // name.
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, list().GetCellRect(3, 6).center());
    ASSERT_TRUE(list().GetEditBox() && list().GetEditBox()->isVisible());
    EXPECT_EQ(list().GetEditBox()->item(), 3);
    EXPECT_EQ(list().GetEditBox()->subItem(), 1);
    EXPECT_EQ(list().GetEditBox()->text(), "Paul");
    QTest::keyClick(list().GetEditBox(), Qt::Key_Escape);

    // Going back empties the table, so that row 0 below comes from the file without identity
    // columns.
    QTest::mouseClick(dialog.control(ui::IDCANCEL), Qt::LeftButton);
    open();
    browse("fr-sans-identite.htm");
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, list().GetCellRect(0, 4).center());
    EXPECT_FALSE(list().GetEditBox() && list().GetEditBox()->isVisible()) << "column 1 is the read-only raw mark";
}

TEST_F(MarksEditDialog, AFileThatCannotBeOpenedLeavesTheListAsItWas)
{
    browse("fr-identite.htm");
    // The recorder returns this path without checking that the file exists, so the failure comes
    // when the dialog tries to open it.
    files.choose(filenames::windows1252Name(folder.path() / "absent.htm"));
    QTest::mouseClick(dialog.control(IDC_BROWSE_MARKS), Qt::LeftButton);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(list().GetItemCount(), 4);
    // The rows read earlier stay in the table as well as in the list, and no row of the failed
    // file is added.
    EXPECT_EQ(dialog.m_editor.m_table.GetCount(), 4);
}

TEST_F(MarksEditDialog, AFolderThatCannotHoldTheReportLeavesTheDialogOpenWithTheReason)
{
    // A plain file takes the place of the folder, so no report can be created under that path.
    WriteBytes(folder.path() / "not-a-folder", "");
    CMarksEditDlg blocked(folder.path() / "not-a-folder");
    blocked.open();
    QTest::mouseClick(blocked.control(ui::IDOK), Qt::LeftButton);
    EXPECT_FALSE(blocked.endResult());
    EXPECT_TRUE(blocked.window()->isVisible());
    const std::vector<std::string> shown = texts(messages.asked());
    // The warning comes before the report is written and the failure after it, so the reason is in
    // the second message. The dialog stays open with no result.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("une partie du chemin n'est pas un dossier"), std::string::npos) << shown[1];
    EXPECT_EQ(messages.asked()[1].icon, ui::MessageIcon::Error);
}

TEST_F(MarksEditDialog, TheReportGoesToTheProgramsFolderWhateverTheCurrentFolder)
{
    const std::filesystem::path report = filenames::programFolder() / "Notes (finales).htm";
    // A report left there by an earlier run would make the check below pass without a save, and
    // would bring up the question about replacing it. remove() does nothing if there is none.
    std::filesystem::remove(report);
    // Built without a folder, the dialog writes to the program's own folder, even though the
    // current folder is the fixture's temporary one.
    CMarksEditDlg editor;
    editor.m_szLanguage.assign("ES");
    editor.open();
    QTest::mouseClick(editor.control(ui::IDOK), Qt::LeftButton);
    EXPECT_EQ(editor.endResult(), ui::IDOK);
    EXPECT_TRUE(std::filesystem::exists(report));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Notes (finales).htm"));
    // This folder is not the temporary one, so the test has to take its report away itself.
    std::filesystem::remove(report);
}

// A report left by another exam, or by another run, is not replaced without a question; one this run
// wrote is replaced as before. "Save as..." offers a name made from the marks file, and the workbook
// takes the report's name.
TEST_F(MarksEditDialog, AnEarlierReportIsReplacedOnlyOnceTheTeacherSaidSoOrSavedUnderAnotherName)
{
    const std::filesystem::path usual = programFolder / "Notes (finales).htm";
    const std::filesystem::path own = programFolder / "Chimie3B - notes (finales).htm";
    const struct {
        const char* name;
        ui::MessageAnswer answer;
        std::optional<std::string> chosen; // the file dialog's answer after "Save as..."
        bool saved;
        // Stays empty when nothing is saved. It then differs from the usual path, which makes the
        // check that the earlier files are untouched run for the cancelled cases too.
        std::filesystem::path written;
    } cases[] = {
        { "replace", ui::MessageAnswer::Yes, std::nullopt, true, usual },
        { "save as", ui::MessageAnswer::No, filenames::windows1252Name(own), true, own },
        { "save as, then cancel", ui::MessageAnswer::No, std::nullopt, false, {} },
        { "cancel", ui::MessageAnswer::Cancel, std::nullopt, false, {} },
    };
    for (const auto& c : cases) {
        // Each case starts from a folder that holds only the two earlier files, without the
        // reports the case before may have written.
        std::filesystem::remove_all(programFolder);
        std::filesystem::create_directory(programFolder);
        WriteBytes(usual, "the last exam's report");
        WriteBytes(programFolder / "Notes (finales).xlsx", "the last exam's workbook");
        CMarksEditDlg editor(programFolder);
        editor.open();
        files.clear();
        files.choose(filenames::windows1252Name(folder.path() / "Chimie3B - notes.htm"));
        // The copy lies outside the program folder and so survives the reset above. From the
        // second case on it already exists and has to be overwritten.
        std::filesystem::copy_file(MarksFixture("fr-identite.htm"), folder.path() / "Chimie3B - notes.htm",
            std::filesystem::copy_options::overwrite_existing);
        QTest::mouseClick(editor.control(IDC_BROWSE_MARKS), Qt::LeftButton);
        messages.clear();
        messages.answer(c.answer);
        // Only No, the button for saving under another name, leads to a second file dialog. Its
        // answer, a path or a cancel, has to be queued before Save is clicked.
        if (c.answer == ui::MessageAnswer::No)
            c.chosen ? files.choose(*c.chosen) : files.cancel();
        QTest::mouseClick(editor.control(ui::IDOK), Qt::LeftButton);

        ASSERT_FALSE(messages.asked().empty()) << c.name;
        const ui::MessageBoxRequest& question = messages.asked().front();
        EXPECT_EQ(question.text, std::string("Le rapport \"") + filenames::windows1252Name(usual)
                + std::string("\" existe déjà, peut-être celui d'un autre examen. Le remplacer, avec son classeur, ou "
                              "enregistrer ce rapport sous un autre nom ?"_w1252))
            << c.name;
        EXPECT_EQ(question.buttons, ui::MessageButtons::YesNoCancel);
        EXPECT_EQ(question.buttonTexts,
            (std::vector<std::string> { "Remplacer", std::string("Enregistrer sous…"_w1252), "Annuler" }));
        EXPECT_EQ(question.defaultAnswer, ui::MessageAnswer::No) << "Enter saves under another name";
        if (c.answer == ui::MessageAnswer::No) {
            // The first request was the one for the marks file; the second asks where to save.
            ASSERT_EQ(files.asked().size(), 2u) << c.name;
            EXPECT_EQ(files.asked()[1].purpose, ui::FileDialogPurpose::Save);
            // The offered name comes from the marks file: "Chimie3B - notes.htm" gives "Chimie3B -
            // notes (finales).htm", in the program folder.
            EXPECT_EQ(files.asked()[1].initialFolder, filenames::windows1252Name(own));
        }
        // No result means that the dialog is still open, so a cancelled save loses none of the
        // edits.
        EXPECT_EQ(editor.endResult(), c.saved ? std::optional(ui::IDOK) : std::nullopt) << c.name;
        if (c.written != usual) {
            EXPECT_EQ(ReadBytes(usual), "the last exam's report") << c.name;
            EXPECT_EQ(ReadBytes(programFolder / "Notes (finales).xlsx"), "the last exam's workbook") << c.name;
        }
        if (c.saved) {
            EXPECT_NE(ReadBytes(c.written).find("DUPONT"), std::string::npos) << c.name;
            // A workbook is a ZIP archive, and such a file starts with the letters PK. It lies
            // beside the report under the same name with its own extension.
            EXPECT_TRUE(ReadBytes(std::filesystem::path(c.written).replace_extension(".xlsx")).starts_with("PK")) << c.name;

            // Saved again in the same run, the same report is replaced without a question.
            editor.open();
            files.choose(filenames::windows1252Name(folder.path() / "Chimie3B - notes.htm"));
            QTest::mouseClick(editor.control(IDC_BROWSE_MARKS), Qt::LeftButton);
            messages.clear();
            QTest::mouseClick(editor.control(ui::IDOK), Qt::LeftButton);
            EXPECT_EQ(editor.endResult(), ui::IDOK) << c.name;
            EXPECT_EQ(messages.asked().size(), 2u) << c.name << ": the warning and the end message alone";
            // After a save under another name the second save goes to that same name, not back to
            // the usual one.
            EXPECT_NE(messages.asked().back().text.find(filenames::windows1252Name(c.written)), std::string::npos) << c.name;
        }
    }
}

} // namespace
