/*
 * Tests that send mouse, wheel, key, close and paint events to an open TestDialog and check what
 * its handler rows got. Rows leave a line in dialog.log and some also a last value, such as
 * lastPoint or lastWheel; comparing whole logs proves order and absence as well. Events meant to
 * find their target by position go to the window's QWindow, others straight to a widget.
 * endResult() stays empty until OK or Cancel ends the dialog, and then holds that button's id.
 */
#include "UiTest.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QSpontaneKeyEvent>
#include <algorithm>
#include <iterator>

using namespace ui;

namespace {

class Events : public UiTest {
protected:
    Events() { dialog.open(); }

    // Turns the wheel over the middle of the widget, through the window as the system does.
    void wheel(QWidget* widget, int delta)
    {
        // The event goes to the QWindow with window coordinates, so Qt picks the widget under the
        // point and passes the event on to parents that may take it; sent to the widget itself it
        // would skip that search.
        const QPointF inWindow = widget->mapTo(dialog.window(), widget->rect().center());
        QWheelEvent event(inWindow, dialog.window()->mapToGlobal(inWindow), {}, { 0, delta }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // Marks the event as one from the window system; a sent event does not count as such by
        // itself.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(dialog.window()->windowHandle(), &event);
    }

    TestDialog dialog;
};

TEST_F(Events, ButtonClicksRunTheirRowsAndOKAndCancelTheFrameworksSteps)
{
    QTest::mouseClick(dialog.control(id::Picture), Qt::LeftButton);
    click(dialog.control(id::Option));
    EXPECT_EQ(dialog.log, (std::vector<std::string> { "picture", "option" }));
    QTest::mouseClick(dialog.control(IDCANCEL), Qt::LeftButton);
    EXPECT_EQ(dialog.endResult(), IDCANCEL);
}

TEST_F(Events, TabSliderAndListNotificationsReachTheirRows)
{
    dialog.insertTab(id::Tabs, 0, "Un");
    dialog.insertTab(id::Tabs, 1, "Deux");
    auto* tabs = static_cast<QTabBar*>(dialog.control(id::Tabs));
    // Tab 1 is clicked because tab 0 became current when it was inserted into an empty strip, and
    // a click on it would change nothing.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    dialog.setSliderPosition(id::Slider, 30);
    // A scrolling view gets its mouse events on the viewport, so the point is in viewport
    // coordinates; it falls on item 3, sub-item 1.
    QTest::mouseDClick(dialog.m_list.get()->viewport(), Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(dialog.log, (std::vector<std::string> { "tab 1", "slider 30", "double click" }));
    EXPECT_EQ(dialog.lastNotification.code, notify::DoubleClick);
    EXPECT_EQ(dialog.lastNotification.item, 3);
    EXPECT_EQ(dialog.lastNotification.subItem, 1);
}

TEST_F(Events, ANotificationGoesToTheControlFirstThenToTheDialog)
{
    struct Case {
        std::optional<std::string> text;
        int result;
        std::vector<std::string> log;
    };
    // The list keeps "mine" for itself, so the result is 0 and the dialog's row does not run; the
    // other two, with a text and with none, go on to the dialog, whose row returns 7.
    for (const Case& c : { Case { "Dupont", 7, { "end edit" } }, Case { std::nullopt, 7, { "end edit" } }, Case { "mine", 0, {} } }) {
        dialog.log.clear();
        dialog.m_list->reflected.clear();
        Notification end;
        end.code = notify::EndLabelEdit;
        end.item = 2;
        end.subItem = 4;
        end.text = c.text;
        EXPECT_EQ(Dialog::notify(dialog.m_list.get()->viewport(), end), c.result) << "a widget inside the control sends for it";
        EXPECT_EQ(dialog.m_list->reflected, std::vector<int> { notify::EndLabelEdit });
        EXPECT_EQ(dialog.log, c.log);
        if (!c.log.empty()) {
            EXPECT_EQ(dialog.lastNotification.text, c.text);
            EXPECT_EQ(dialog.lastNotification.subItem, 4);
        }
    }
}

TEST_F(Events, PressesOnTheSurfaceAndThroughPlainLabelsGiveClientPoints)
{
    QTest::mousePress(dialog.surface(), Qt::LeftButton, {}, QPoint(300, 368));
    EXPECT_EQ(dialog.lastPoint, QPoint(300, 368));
    const QRect label = dialog.controlGeometry(id::PlainLabel);
    // The plain label is transparent to the mouse, so the press is sent to the window at the
    // label's centre and lands on the surface; given to the label directly it would not test this.
    QTest::mousePress(dialog.window()->windowHandle(), Qt::RightButton, {}, dialog.surface()->mapTo(dialog.window(), label.center()));
    EXPECT_EQ(dialog.lastPoint, label.center());
    QTest::mousePress(dialog.control(id::Count), Qt::LeftButton);
    EXPECT_EQ(dialog.log, (std::vector<std::string> { "left", "right" })) << "a press on an edit stays with the edit";
}

// Some widgets let the presses they do not use go on to their parent; a control's presses are
// its own all the same, and none of them reaches the dialog.
TEST_F(Events, PressesOnControlsThatIgnoreThemStayWithTheControls)
{
    auto* tabs = static_cast<QTabBar*>(dialog.control(id::Tabs));
    const QPoint besideTheTabs(tabs->width() - 2, tabs->height() / 2);
    ASSERT_EQ(tabs->tabAt(besideTheTabs), -1);
    QTest::mousePress(tabs, Qt::LeftButton, {}, besideTheTabs);
    QTest::mousePress(tabs, Qt::RightButton, {}, tabs->tabRect(0).center());
    QTest::mousePress(dialog.control(id::Progress), Qt::LeftButton);
    QTest::mousePress(dialog.control(id::Progress), Qt::RightButton);
    std::vector<std::string> presses;
    std::copy_if(dialog.log.begin(), dialog.log.end(), std::back_inserter(presses),
        [](const std::string& line) { return line == "left" || line == "right"; });
    EXPECT_EQ(presses, std::vector<std::string> {});
}

TEST_F(Events, TheWheelReachesTheDialogUnlessAChildTakesIt)
{
    wheel(dialog.control(id::PlainLabel), -120);
    EXPECT_EQ(dialog.lastWheel, -120);
    wheel(dialog.control(id::Tabs), 240);
    EXPECT_EQ(dialog.lastWheel, 240) << "the tab strip lets the wheel through";
    wheel(dialog.control(id::Slider), 120);
    EXPECT_EQ(dialog.lastWheel, 240) << "the slider takes the wheel";
    EXPECT_EQ(std::count(dialog.log.begin(), dialog.log.end(), "wheel"), 2);
}

TEST_F(Events, PaintingTheSurfaceRunsThePaintRow)
{
    const QImage image = dialog.surface()->grab().toImage();
    // At least one, since showing the window may have painted it before the grab.
    EXPECT_GE(dialog.paints, 1);
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(8, 8), dialog.surface()->palette().color(QPalette::Window));
}

TEST_F(Events, EnterPressesTheFocusedPushButtonOrElseTheDefaultOneWhenEnabled)
{
    dialog.setFocus(id::Title);
    QTest::keyClick(dialog.control(id::Title), Qt::Key_Return);
    dialog.setFocus(id::Picture);
    // The default button would log "default" here too if the focused button did not come first.
    QTest::keyClick(dialog.control(id::Picture), Qt::Key_Enter, Qt::KeypadModifier);
    dialog.setEnabled(id::Default, false);
    dialog.setFocus(id::Count);
    QTest::keyClick(dialog.control(id::Count), Qt::Key_Return);
    EXPECT_EQ(dialog.log, (std::vector<std::string> { "default", "picture" }));
    EXPECT_FALSE(dialog.endResult()) << "a disabled default button is not pressed";
}

TEST_F(Events, EscapeAndTheCloseBoxRunOnCancelUnlessItsButtonIsDisabled)
{
    dialog.setEnabled(IDCANCEL, false);
    QTest::keyClick(dialog.control(id::Title), Qt::Key_Escape);
    // Closing takes the path of Escape: with Cancel disabled the request is refused and the window
    // stays.
    dialog.window()->close();
    EXPECT_FALSE(dialog.endResult());
    EXPECT_TRUE(dialog.window()->isVisible());
    dialog.setEnabled(IDCANCEL, true);
    QTest::keyClick(dialog.control(id::Title), Qt::Key_Escape);
    EXPECT_EQ(dialog.endResult(), IDCANCEL);

    TestDialog closed;
    closed.open();
    closed.window()->close();
    EXPECT_EQ(closed.endResult(), IDCANCEL);
}

TEST_F(Events, OwnerDrawnButtonsPaintOnTheColoursTheirDialogGives)
{
    RecordingButton& button = *dialog.m_button;
    button.grab();
    // back() on an empty vector is undefined, so the test stops here if nothing was painted.
    ASSERT_FALSE(button.states.empty());
    EXPECT_EQ(button.background, kButtonFace);
    EXPECT_EQ(button.pen, dialog.surface()->palette().color(QPalette::WindowText));
    EXPECT_EQ(dialog.coloursAsked.back(), id::Painted);
    EXPECT_FALSE(button.states.back().selected || button.states.back().disabled);

    button.setDown(true);
    // Each grab paints the button anew and adds a state, so back() is the latest one.
    button.grab();
    EXPECT_TRUE(button.states.back().selected);
    button.setDown(false);
    button.setEnabled(false);
    button.grab();
    EXPECT_TRUE(button.states.back().disabled);
    EXPECT_EQ(button.grab().toImage().pixelColor(5, 5), kButtonFace);
}

} // namespace
