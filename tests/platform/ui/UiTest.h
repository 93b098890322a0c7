#pragma once
// The fixture of the dialog layer's tests: the offscreen QApplication and the test bitmaps.

#include "TestDialog.h"
#include "platform/text/Cp1252.h"
#include "support/ui/ModalDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
protected:
    UiTest()
    {
        ui::test::application();
        registerTestBitmaps();
    }

    // A click near the left edge, where a check box or radio button has its box.
    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }

    // Types any text, also characters that have no key of their own.
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }
};
