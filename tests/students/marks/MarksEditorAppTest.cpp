/*
 * Runs the whole marks editor application once with its modal dialog and message boxes under test
 * control. The language is read from a file in the current folder, while the report is looked for
 * in the program folder, so the two places cannot be confused.
 */
#include "platform/text/FileNames.h"
#include "platform/ui/Dialog.h"
#include "students/marks/CMarksEditorApp.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(MarksEditorApp, SpeaksTheLanguageOfTheLanguageFileAndReportsInItsOwnFolder)
{
    ui::test::application();
    ScopedCurrentFolder folder;
    WriteBytes("language.cfg", "EN");
    const std::filesystem::path report = filenames::programFolder() / "Marks (final).htm";
    // A report left by an earlier run would let the existence check below pass on its own.
    std::filesystem::remove(report);
    ui::test::MessageBoxRecorder messages;
    std::string caption;
    // Registered first because InitInstance returns only after the dialog has closed.
    ui::test::whenModalShown([&](QWidget* modal) {
        caption = modal->windowTitle().toStdString();
        QTest::mouseClick(ui::Dialog::owning(modal)->control(ui::IDOK), Qt::LeftButton);
    });

    EXPECT_FALSE(CMarksEditorApp().InitInstance());

    EXPECT_EQ(caption, "Edit a marks file");
    ASSERT_EQ(messages.asked().size(), 2u);
    EXPECT_EQ(messages.asked()[0].text, "Be careful, the output marks file is not editable by Tarvel !");
    EXPECT_EQ(messages.asked()[0].caption, "Tarvel");
    EXPECT_TRUE(std::filesystem::exists(report));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Marks (final).htm"));
    std::filesystem::remove(report);
}

} // namespace
