/*
 * Prepares a fresh dialog for each test and offers short ways to reach its list, the list's
 * viewport, the edit box and the recorded notifications. Tests act through clickCell or Qt events,
 * then read the outcome from the list and from the dialog's records.
 */
#pragma once
// The fixture of the list's tests: the dialog open and active, its list with three columns and
// forty rows "r0" to "r39" whose second column is editable and holds "a0" to "a39".

#include "ListDialog.h"
#include "platform/text/Cp1252.h"
#include "students/controls/CInPlaceEdit.h"
#include "support/ui/ModalDriver.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

// The members have to be public: the lambdas in the test tables reach them through a ListTest&,
// which protected access would refuse to a derived test class.
class ListTest : public ::testing::Test {
public:
    static constexpr int kRows = 40;

    ListTest()
    {
        // Qt needs its application object before a widget is created.
        ui::test::application();
        dialog.open();
        QApplication::setActiveWindow(dialog.window());
        // Focus checks depend on an active window. EXPECT is used because GoogleTest's ASSERT
        // macros cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.window()));
        list().InsertColumn(0, "NOM", CEditableListCtrl::ColumnFormat::Left, 120);
        list().InsertColumn(1, "Prénom"_w1252, CEditableListCtrl::ColumnFormat::Left, 120);
        list().InsertColumn(2, "Note", CEditableListCtrl::ColumnFormat::Left, 120);
        for (int row = 0; row < kRows; ++row) {
            list().InsertItem(row, "r" + std::to_string(row));
            list().SetCell(row, 1, CellKind::Editable, "a" + std::to_string(row), kListDefaultColour,
                kListDefaultColour);
            list().SetCell(row, 2, CellKind::ReadOnly, "n" + std::to_string(row), kListDefaultColour,
                kListDefaultColour);
        }
    }

    CEditableListCtrl& list() { return *dialog.m_list; }
    QWidget* viewport() { return list().viewport(); }
    CInPlaceEdit* editBox() { return list().GetEditBox(); }
    QPoint centreOf(int row, int column) { return list().GetCellRect(row, column).center(); }
    void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // The click goes to the viewport at viewport coordinates, so the row must be scrolled into
        // view first.
        QTest::mouseClick(viewport(), Qt::LeftButton, modifiers, centreOf(row, column));
    }
    std::vector<ui::Notification> receivedWith(int code) const
    {
        std::vector<ui::Notification> found;
        for (const ui::Notification& notification : dialog.received) {
            if (notification.code == code)
                found.push_back(notification);
        }
        return found;
    }

    ListDialog dialog;
};
