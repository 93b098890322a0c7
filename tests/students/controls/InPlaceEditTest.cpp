/*
 * Drives the list's cell editor with mouse, key, wheel and scroll events and checks both what the
 * list stores and what its dialog is told. An edit opens through a click on an editable cell or
 * through EditCell, and ends through a key, a loss of focus, a movement of the list or EndEditing.
 * The end is reported once as EndLabelEdit, whose optional text separates a kept text from a
 * discarded one. The dialog's two records grow from one edit to the next, so a test that runs
 * several counted edits clears them in between.
 */
#include "ListTest.h"

#include "platform/text/Cp1252.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <optional>

namespace {

using InPlaceEdit = ListTest;

TEST_F(InPlaceEdit, AClickOnAReadOnlyCellSelectsTheRowAndOpensNoEditor)
{
    clickCell(3, 2);
    EXPECT_EQ(list().GetSelectedRows(), std::vector<int> { 3 });
    // Either no box or a hidden one passes, so the test does not depend on when the list creates
    // the box.
    EXPECT_TRUE(!editBox() || !editBox()->isVisible());
    EXPECT_TRUE(dialog.received.empty());
}

TEST_F(InPlaceEdit, AClickOnAnEditableCellOpensTheEditorOverItAtOnce)
{
    clickCell(3, 1);
    EXPECT_EQ(list().GetSelectedRows(), std::vector<int> { 3 });
    ASSERT_TRUE(editBox());
    EXPECT_TRUE(editBox()->isVisible());
    EXPECT_TRUE(editBox()->hasFocus());
    // The two rectangles can be compared because the box is a child of the viewport, whose
    // coordinates GetCellRect uses.
    EXPECT_EQ(editBox()->geometry(), list().GetCellRect(3, 1));
    EXPECT_EQ(editBox()->parentWidget(), viewport());
    EXPECT_EQ(editBox()->text(), "a3");
    EXPECT_EQ(editBox()->font(), list().font());
    ASSERT_EQ(dialog.received.size(), 1u);
    EXPECT_EQ(dialog.received[0].code, ui::notify::BeginLabelEdit);
    EXPECT_EQ(dialog.received[0].item, 3);
    EXPECT_EQ(dialog.received[0].subItem, 1);
    EXPECT_EQ(dialog.received[0].text, "a3");
}

TEST_F(InPlaceEdit, EveryWayOfLeavingEndsTheEditOnceKeepingOrDiscardingTheText)
{
    struct Case {
        const char* way;
        std::function<void(ListTest&)> leave;
        // An absent value means the edit was discarded; an empty string would mean that an empty
        // text was accepted.
        std::optional<std::string> reported;
    };
    const std::vector<Case> cases = {
        { "Enter", [](ListTest& t) { QTest::keyClick(t.editBox(), Qt::Key_Return); }, "Durand" },
        { "Escape", [](ListTest& t) { QTest::keyClick(t.editBox(), Qt::Key_Escape); }, std::nullopt },
        { "Tab", [](ListTest& t) { QTest::keyClick(t.editBox(), Qt::Key_Tab); }, "Durand" },
        { "a click elsewhere in the list", [](ListTest& t) { t.clickCell(6, 2); }, "Durand" },
        { "a click on another control", [](ListTest& t) { QTest::mouseClick(t.dialog.control(kOtherEditId), Qt::LeftButton); }, "Durand" },
        { "a scroll", [](ListTest& t) { t.list().verticalScrollBar()->setValue(5); }, "Durand" },
        { "a wheel turn",
            [](ListTest& t) {
                // The pointer is over the read-only column, outside the box, and the delta of -120
                // is one wheel notch downwards.
                const QPointF at = t.centreOf(1, 2);
                QWheelEvent wheel(at, t.viewport()->mapToGlobal(at), {}, { 0, -120 }, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(t.viewport(), &wheel);
            },
            "Durand" },
        { "the start of a column resize",
            [](ListTest& t) {
                QHeaderView* header = t.list().header();
                // Column 0 starts at x = 0, so its size is also its right edge: with a size of 120
                // the press lands at 119, inside the zone that grabs the column border, and the
                // release at 140.
                QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionSize(0) - 1, header->height() / 2));
                QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionSize(0) + 20, header->height() / 2));
            },
            "Durand" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // The cases share one list, so the first lines undo the previous one: the scroll cases may
        // have moved row 1 out of reach of a click, and the kept texts replaced "a1".
        list().verticalScrollBar()->setValue(0);
        list().SetCell(1, 1, CellKind::Editable, "a1", kListDefaultColour, kListDefaultColour);
        dialog.received.clear();
        dialog.cellTextsAtEndOfEdit.clear();
        clickCell(1, 1);
        ASSERT_TRUE(editBox() && editBox()->isVisible());
        // The expected text is "Durand" and not "a1Durand", so typing has to replace the text the
        // box opened with.
        QTest::keyClicks(editBox(), "Durand");
        c.leave(*this);
        const std::vector<ui::Notification> ends = receivedWith(ui::notify::EndLabelEdit);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].item, 1);
        EXPECT_EQ(ends[0].subItem, 1);
        EXPECT_EQ(ends[0].text, c.reported);
        EXPECT_EQ(list().GetItemText(1, 1), c.reported.value_or("a1"));
        // The dialog reads the cell inside its handler, so a list that notified before storing
        // would record "a1" for the kept edits.
        EXPECT_EQ(dialog.cellTextsAtEndOfEdit, std::vector { c.reported.value_or("a1") }) << "the list stores the text first";
        EXPECT_FALSE(editBox()->isVisible());
        EXPECT_FALSE(editBox()->isEditing());
        // Enter would otherwise reach the default button and Escape would cancel the dialog; the
        // box has to consume both keys.
        EXPECT_EQ(dialog.okPresses, 0);
        EXPECT_FALSE(dialog.endResult()) << "the dialog stays open";
    }
}

TEST_F(InPlaceEdit, AnEmptyBoxAcceptedReportsAnEmptyText)
{
    clickCell(2, 1);
    editBox()->clear();
    QTest::keyClick(editBox(), Qt::Key_Return);
    const std::vector<ui::Notification> ends = receivedWith(ui::notify::EndLabelEdit);
    ASSERT_EQ(ends.size(), 1u);
    // A missing text would report a discarded edit, and the dialog could not tell a cleared cell
    // from Escape.
    ASSERT_TRUE(ends[0].text.has_value());
    EXPECT_EQ(*ends[0].text, "");
    EXPECT_EQ(list().GetItemText(2, 1), "");
    EXPECT_TRUE(list().hasFocus()) << "Enter gives the focus back to the list";
}

TEST_F(InPlaceEdit, EditCellStartsWithTheGivenTextAndRefusesReadOnlyCells)
{
    EXPECT_FALSE(list().EditCell(0, 2));
    // The given text replaces the cell's own "a0" as the starting text of the box.
    EXPECT_TRUE(list().EditCell(0, 1, "Zoé"_w1252));
    EXPECT_EQ(editBox()->text(), QString::fromUtf8("Zoé"));
    list().EndEditing();
    const std::vector<ui::Notification> ends = receivedWith(ui::notify::EndLabelEdit);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].text, "Zo\xE9") << "Windows-1252 inside the program";
    // A second call with no edit open must be harmless, or the dialog would receive the same end
    // twice.
    list().EndEditing();
    EXPECT_EQ(receivedWith(ui::notify::EndLabelEdit).size(), 1u) << "nothing left to end";
}

TEST_F(InPlaceEdit, ACellRunningBeyondTheListGetsABoxEndingFourPixelsShortOfTheListsRightSide)
{
    list().header()->resizeSection(1, 2000);
    ASSERT_TRUE(list().EditCell(4, 1));
    const QRect box = editBox()->geometry();
    EXPECT_EQ(box.left(), list().GetCellRect(4, 1).left());
    // Left plus width is used because QRect::right() is one pixel less than that sum.
    EXPECT_EQ(box.left() + box.width(), viewport()->width() - 4);
}

TEST_F(InPlaceEdit, KeysThatTheBoxDoesNotUseStayWithItAndLeaveTheListAlone)
{
    // The list itself would use these keys to move its current row or to start an edit, so a key
    // leaking out of the box shows up as a changed selection or a KeyDown notification.
    for (const Qt::Key key : { Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F2 }) {
        SCOPED_TRACE(testing::Message() << "key " << QKeySequence(key).toString().toStdString());
        clickCell(3, 1);
        QTest::keyClick(editBox(), key);
        EXPECT_TRUE(editBox()->isEditing());
        EXPECT_EQ(list().GetSelectedRows(), std::vector<int> { 3 });
        EXPECT_EQ(list().currentIndex().row(), 3);
        EXPECT_TRUE(receivedWith(ui::notify::KeyDown).empty());
        // Closing the box lets the next key start from a newly opened edit.
        QTest::keyClick(editBox(), Qt::Key_Escape);
    }
}

} // namespace
