/*
 * Drives the editable list inside a real dialog, as set up by the ListTest fixture, and checks
 * both its stored cells and its painted pixels. The first tests change rows, columns and colours
 * and read them back through the list's own calls. The later ones send clicks and keys and compare
 * grabbed images, or look at the notifications and button presses the dialog recorded. Colours
 * meet in two forms, packed integers in the cell attributes and QColor in the painting, so
 * expected values are converted between them.
 */
#include "ListTest.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <functional>

namespace {

// Packed colours keep red in the lowest byte and blue in the third, so 0x9BFFFF is red 255, green
// 255, blue 155.
constexpr int kGrey = 0xAFAFAF;
constexpr int kRed = 0x0000FF;
constexpr int kYellow = 0x9BFFFF;

int packed(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

using EditableList = ListTest;

TEST_F(EditableList, InsertingAColumnKeepsEveryCellsAttributesWithItsColumn)
{
    // Columns 0 and 2 get different attributes, so that a column moved to the wrong place is
    // noticed.
    list().SetCell(3, 0, CellKind::Editable, std::nullopt, kRed, kGrey);
    list().SetCell(3, 2, CellKind::ReadOnly, std::nullopt, kRed, kYellow);
    // Copies, taken before the insertion shifts the columns they are later compared with.
    const CELLATTR first = *list().GetCellAttr(3, 0);
    const CELLATTR second = *list().GetCellAttr(3, 1);
    const CELLATTR third = *list().GetCellAttr(3, 2);

    ASSERT_EQ(list().InsertColumn(1, "Milieu"), 1);

    const QPalette system = QApplication::palette();
    // Cells of a new column start read-only in the text and base colours of the application's
    // palette.
    const CELLATTR fresh { CellKind::ReadOnly, packed(system.color(QPalette::Text)), packed(system.color(QPalette::Base)) };
    EXPECT_EQ(list().GetColumnCount(), 4);
    EXPECT_EQ(list().GetCellAttr(3, 0), first);
    EXPECT_EQ(list().GetCellAttr(3, 1), fresh);
    EXPECT_EQ(list().GetCellAttr(3, 2), second);
    EXPECT_EQ(list().GetCellAttr(3, 3), third);
    // Texts travel with the attributes: a3 moves from column 1 to 2, and the new column is blank.
    EXPECT_EQ(list().GetItemText(3, 2), "a3");
    EXPECT_EQ(list().GetItemText(3, 1), "");

    // Removing column 0 shifts the rest left, so the inserted column is now first and n3 goes from
    // column 3 back to 2.
    ASSERT_TRUE(list().DeleteColumn(0));
    EXPECT_EQ(list().GetColumnCount(), 3);
    EXPECT_EQ(list().GetCellAttr(3, 0), fresh);
    EXPECT_EQ(list().GetCellAttr(3, 1), second);
    EXPECT_EQ(list().GetCellAttr(3, 2), third);
    EXPECT_EQ(list().GetItemText(3, 2), "n3");
}

TEST_F(EditableList, OperationsOutsideTheRowsOrColumnsDoNothing)
{
    const int rows = list().GetItemCount();
    const int columns = list().GetColumnCount();
    // Each pair has one index just outside its range and the other valid, so both bounds of both
    // indexes are tested separately. The counts themselves are the first indexes too large.
    for (const auto& [row, column] : std::vector<std::pair<int, int>> { { -1, 0 }, { rows, 0 }, { 0, -1 }, { 0, columns } }) {
        SCOPED_TRACE(testing::Message() << "cell " << row << ", " << column);
        EXPECT_FALSE(list().SetCell(row, column, CellKind::Editable, "x", kRed, kGrey));
        EXPECT_FALSE(list().SetCellColors(row, column, kRed, kGrey));
        list().SetCellTextColor(row, column, kRed);
        // -1 answers for a cell that does not exist.
        EXPECT_EQ(list().GetCellBkColor(row, column), -1);
        EXPECT_FALSE(list().GetCellAttr(row, column));
        EXPECT_FALSE(list().EditCell(row, column));
        EXPECT_FALSE(list().InvalidateCell(row, column));
        EXPECT_TRUE(list().GetCellRect(row, column).isNull());
        EXPECT_EQ(list().GetItemText(row, column), "");
    }
    EXPECT_FALSE(list().DeleteItem(-1));
    EXPECT_FALSE(list().DeleteItem(rows));
    EXPECT_FALSE(list().DeleteColumn(columns));
    // Only a negative position is refused for a row. One beyond the end is accepted and appended,
    // as the next test shows.
    EXPECT_EQ(list().InsertItem(-1, "x"), -1);
    EXPECT_EQ(list().InsertColumn(-1, "x"), -1);
    EXPECT_EQ(list().GetItemCount(), rows);
    EXPECT_EQ(list().GetColumnCount(), columns);
    EXPECT_TRUE(dialog.received.empty()) << "no edit began";
}

TEST_F(EditableList, RowsInsertedBeyondTheEndAreAppendedAndDeletedRowsTakeTheirCellsWithThem)
{
    // The return value is the row's real index, kRows, and not the 100 that was asked for.
    EXPECT_EQ(list().InsertItem(100, "dernier"), kRows);
    EXPECT_EQ(list().GetItemText(kRows, 0), "dernier");
    EXPECT_EQ(list().InsertItem(0, "premier"), 0);
    EXPECT_EQ(list().GetItemText(1, 0), "r0");
    // The first call removes premier and the second the original first row, so the row with a1
    // moves up to index 0.
    ASSERT_TRUE(list().DeleteItem(0));
    ASSERT_TRUE(list().DeleteItem(0));
    EXPECT_EQ(list().GetItemText(0, 1), "a1");
    EXPECT_EQ(list().GetCellAttr(0, 1)->kind, CellKind::Editable);
    ASSERT_TRUE(list().DeleteAllItems());
    EXPECT_EQ(list().GetItemCount(), 0);
    // Emptying the list removes rows only, and the columns stay.
    EXPECT_EQ(list().GetColumnCount(), 3);
    EXPECT_TRUE(list().DeleteAllItems()) << "an empty list is emptied too";
}

TEST_F(EditableList, TheDefaultColourStandsForTheListsOwnColoursOfTheMoment)
{
    QPalette blue = list().palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 200));
    blue.setColor(QPalette::Base, QColor(250, 250, 240));
    list().setPalette(blue);
    // The default colour is replaced by the list's palette text colour, not the application's:
    // blue 200 is C8, which lands in the third byte as 0xC80000. In the same way the base colour
    // 250, 250, 240 reads back below as 0xF0FAFA.
    list().SetCellColors(5, 2, kListDefaultColour, kGrey);
    EXPECT_EQ(list().GetCellAttr(5, 2)->textColour, 0xC80000);
    EXPECT_EQ(list().GetCellBkColor(5, 2), kGrey);
    list().SetCellTextColor(5, 2, kRed);
    EXPECT_EQ(list().GetCellAttr(5, 2)->textColour, kRed);
    EXPECT_EQ(list().GetCellBkColor(5, 2), kGrey) << "the background stays";
    list().SetCell(5, 2, CellKind::ReadOnly, std::nullopt, kRed, kListDefaultColour);
    EXPECT_EQ(list().GetCellBkColor(5, 2), 0xF0FAFA);
    EXPECT_EQ(list().GetItemText(5, 2), "n5") << "no text given, the text stays";
}

TEST_F(EditableList, SelectedCellsAreHighlightedOnlyWhileTheListHasTheFocus)
{
    list().SetCellColors(2, 0, kRed, kGrey);
    list().SetCellColors(2, 2, kRed, kYellow);
    // Selects row 2 and gives the list the focus. The selection has to last through all the cases
    // below, which change only styles and focus.
    clickCell(2, 0);
    ASSERT_TRUE(list().hasFocus());
    const QPalette system = QApplication::palette();
    const CEditableListCtrl::CellColors highlight { system.color(QPalette::HighlightedText), system.color(QPalette::Highlight) };
    const CEditableListCtrl::CellColors own { QColor(255, 0, 0), QColor(255, 255, 155) };

    struct Case {
        unsigned styles;
        bool focused;
        bool showSelectionAlways;
        int column;
        CEditableListCtrl::CellColors expected;
    };
    // The colours of a selected row whose list has lost the focus but was told to go on showing
    // its selection.
    const CEditableListCtrl::CellColors face { list().palette().color(QPalette::Text), system.color(QPalette::Button) };
    // With full-row selection the highlight reaches column 2. Without it only column 0 is
    // highlighted and column 2 keeps its own colours. Once the focus is gone the row looks
    // unselected, unless the selection is to be shown always, and then it takes the button face.
    for (const Case& c : {
             Case { CEditableListCtrl::FullRowSelect, true, false, 2, highlight },
             Case { 0, true, false, 2, own },
             Case { 0, true, false, 0, highlight },
             Case { CEditableListCtrl::FullRowSelect, false, false, 2, own },
             Case { CEditableListCtrl::FullRowSelect, false, true, 2, face },
         }) {
        SCOPED_TRACE(testing::Message() << "styles " << c.styles << ", focus " << c.focused << ", column " << c.column);
        list().SetExtendedStyle(c.styles);
        list().SetShowSelectionAlways(c.showSelectionAlways);
        dialog.setFocus(c.focused ? kListId : kOtherEditId);
        EXPECT_EQ(list().GetCellDrawColours(2, c.column), c.expected);
        const QImage shown = viewport()->grab().toImage();
        const QRect cell = list().GetCellRect(2, c.column);
        // Four pixels in from the right edge at mid height the sample is meant to hit plain
        // background, so the texts in these columns must stay short enough not to reach it.
        const QPoint inside(cell.right() - 4, cell.center().y());
        EXPECT_EQ(shown.pixelColor(inside), c.expected.background) << "painted at " << inside.x() << ", " << inside.y();
    }
    EXPECT_EQ(list().GetCellDrawColours(3, 2).background, system.color(QPalette::Base)) << "a row not selected";
}

TEST_F(EditableList, GridLinesAreDrawnAlongTheRightAndBottomOfEachCellOnlyWhenAsked)
{
    const QColor grid = list().palette().color(QPalette::Button);
    const QColor base = list().palette().color(QPalette::Base);
    // With equal colours the two passes of the loop could not be told apart.
    ASSERT_NE(grid, base) << "the test needs lines of another colour than the cells";
    for (const bool withLines : { true, false }) {
        SCOPED_TRACE(withLines ? "with grid lines" : "without");
        list().SetExtendedStyle(withLines ? CEditableListCtrl::GridLines : 0u);
        const QImage shown = viewport()->grab().toImage();
        const QRect cell = list().GetCellRect(5, 1);
        const QColor line = withLines ? grid : base;
        // right() and bottom() of a QRect are the last pixels inside it, so the lines lie within
        // the cell and not between cells.
        EXPECT_EQ(shown.pixelColor(cell.right(), cell.center().y()), line);
        EXPECT_EQ(shown.pixelColor(cell.center().x(), cell.bottom()), line);
        EXPECT_EQ(shown.pixelColor(cell.center().x() + 10, cell.center().y()), base) << "inside the cell";
    }
}

TEST_F(EditableList, TheHeaderAndDoubleClicksAreReportedWithTheirCell)
{
    // Mouse events for the header go to its viewport, so the section is located in that viewport's
    // coordinates.
    const QRect section(list().header()->sectionViewportPosition(2), 0, list().header()->sectionSize(2), list().header()->height());
    QTest::mouseClick(list().header()->viewport(), Qt::LeftButton, {}, section.center());
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, centreOf(4, 2));
    // Exactly two, in the order of the clicks: the double click brings no further notification
    // with it.
    ASSERT_EQ(dialog.received.size(), 2u);
    EXPECT_EQ(dialog.received[0].code, ui::notify::ColumnClick);
    EXPECT_EQ(dialog.received[0].subItem, 2);
    EXPECT_EQ(dialog.received[1].code, ui::notify::DoubleClick);
    EXPECT_EQ(dialog.received[1].item, 4);
    EXPECT_EQ(dialog.received[1].subItem, 2);
}

TEST_F(EditableList, EnterInTheListDoesNotPressTheDefaultButton)
{
    clickCell(1, 2);
    ASSERT_TRUE(list().hasFocus());
    QTest::keyClick(&list(), Qt::Key_Return);
    // The keypad's Enter is a different key in Qt, so it needs its own check.
    QTest::keyClick(&list(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.okPresses, 0);
    EXPECT_TRUE(dialog.window()->isVisible());
    // Shows that the dialog does have a default button that answers Enter. Without this, the zero
    // presses above would prove nothing.
    dialog.setFocus(kOtherEditId);
    QTest::keyClick(dialog.control(kOtherEditId), Qt::Key_Return);
    EXPECT_EQ(dialog.okPresses, 1) << "elsewhere Enter still presses it";
}

} // namespace
