/*
 * Covers the entries a dialog adds to its system menu, which is shown as a menu in a bar above the
 * client area. The fixture opens a TestDialog and appends a separator and one entry; the tests
 * then reach that entry through the action, through the keyboard and through the dialog's log. A
 * second dialog without entries serves as the contrast.
 */
#include "UiTest.h"

#include "platform/ui/Resources.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace ui;

namespace {

class AboutEntry : public UiTest {
protected:
    AboutEntry()
    {
        dialog.open();
        dialog.appendSystemMenuSeparator();
        dialog.appendSystemMenuEntry(16, "&About Ordalon...");
    }
    TestDialog dialog;
};

TEST_F(AboutEntry, IsTheSystemMenuOfAMenuBarAboveTheClientArea)
{
    TestDialog plain;
    plain.open();
    EXPECT_EQ(plain.window()->findChild<QMenuBar*>(), nullptr) << "a dialog without entries has no menu bar";
    EXPECT_EQ(plain.surface()->pos(), QPoint(0, 0));

    auto* bar = dialog.window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GE(dialog.surface()->y(), bar->height()) << "the bar covers no control";
    // The template's 320 by 230 units become 480 by 374 pixels, at 1.5 across and 1.625 down
    // (373.75 rounded up). The menu bar must not take its height out of this area.
    EXPECT_EQ(dialog.surface()->size(), QSize(480, 374));
    ASSERT_NE(dialog.systemMenu(), nullptr);
    const QList<QAction*> entries = dialog.systemMenu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0]->isSeparator());
    EXPECT_EQ(entries[1]->text(), "&About Ordalon...");
}

TEST_F(AboutEntry, ChoosingItRunsTheSystemCommandAndAltSpaceOpensTheMenu)
{
    dialog.systemMenu()->actions().back()->trigger();
    EXPECT_EQ(dialog.lastCommand, 16);

    QApplication::setActiveWindow(dialog.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.window()));
    QTest::keyClick(dialog.control(id::Title), Qt::Key_Space, Qt::AltModifier);
    QTRY_VERIFY(dialog.systemMenu()->isVisible());
    // A is the mnemonic marked by the ampersand in "&About Ordalon...".
    QTest::keyClick(dialog.systemMenu(), Qt::Key_A);
    QTRY_COMPARE(dialog.log.back(), std::string("command 16"));
    EXPECT_EQ(dialog.text(id::Title), "Aucun") << "Alt+Space typed nothing";
}

TEST_F(AboutEntry, LeavesTheRightClickOnTheSurfaceToTheDialog)
{
    // The point must miss every control: the bottom buttons end at 222 units, about 361 pixels,
    // and the surface at 374, so 368 lies on bare surface.
    QTest::mousePress(dialog.surface(), Qt::RightButton, {}, QPoint(300, 368));
    EXPECT_EQ(dialog.log, std::vector<std::string> { "right" });
    EXPECT_FALSE(dialog.systemMenu()->isVisible());
}

TEST_F(AboutEntry, ShowsTheWindowIcon)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QDir::temp().filePath("ordalon-icon.png")));
    Resources::addIcon(128, { QDir::temp().filePath("ordalon-icon.png") });
    dialog.setIcon(128);
    // Copies of one QIcon share a cache key, so equal keys show that the menu carries the window's
    // own icon.
    EXPECT_EQ(dialog.systemMenu()->menuAction()->icon().cacheKey(), dialog.window()->windowIcon().cacheKey());
}

} // namespace
