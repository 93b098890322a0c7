#pragma once
// The fixture of Ordalon's window tests: a fresh current folder holding "times.ttf", the
// offscreen application with Ordalon's resources, recorders of the message boxes and the pause,
// and the real main dialog, opened by start() in the language given. Helpers act as the user does.

#include "creator/res/OrdalonResources.h"
#include "creator/res/resource.h"
#include "creator/shell/COrdalonDlg.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/ApplicationLook.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/PauseRecorder.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// Made before any dialog, whose construction loads the icon.
struct OrdalonEnvironment {
    OrdalonEnvironment()
    {
        ui::test::application();
        RegisterOrdalonResources();
        ui::ApplicationLook::setProgramTitle("Ordalon");
    }
};

// A click where a check box or radio button has its box, and in the middle of a push button.
inline void clickOn(ui::Dialog& dialog, int id)
{
    QWidget* control = dialog.control(id);
    const auto* button = dynamic_cast<QAbstractButton*>(control);
    const bool hasBox = button && button->isCheckable();
    QTest::mouseClick(control, Qt::LeftButton, {}, hasBox ? QPoint(6, control->height() / 2) : control->rect().center());
}

// The three ways a teacher leaves the main dialog, each named for a test's trace.
inline const std::pair<const char*, void (*)(COrdalonDlg&)> kWaysToQuit[] = {
    { "Quit", [](COrdalonDlg& shown) { clickOn(shown, ui::IDCANCEL); } },
    { "Escape", [](COrdalonDlg& shown) { QTest::keyClick(shown.control(IDC_TITLE), Qt::Key_Escape); } },
    { "close box", [](COrdalonDlg& shown) { shown.window()->close(); } },
};

class OrdalonFixture : public ::testing::Test {
protected:
    OrdalonFixture() { std::filesystem::copy_file(TIMES_TTF_SOURCE, folder.path() / "times.ttf"); }

    void start(std::string_view language)
    {
        WriteBytes("language.cfg", language);
        dialog.open();
        ASSERT_TRUE(dialog.hasWindow());
    }

    void click(int id) { clickOn(dialog, id); }

    void selectTab(int index)
    {
        auto* tabs = static_cast<QTabBar*>(dialog.control(IDC_TABS));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // Replaces the box's text keystroke by keystroke, as typing does.
    void type(int id, const QString& text)
    {
        auto* edit = static_cast<QLineEdit*>(dialog.control(id));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    std::set<std::string> filesInFolder() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    OrdalonEnvironment environment;
    ScopedCurrentFolder folder;
    ui::test::MessageBoxRecorder messages;
    ui::test::PauseRecorder pauses;
    COrdalonDlg dialog;
};
