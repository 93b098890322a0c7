/*
 * Opens the marks editor from the main dialog's own handler and checks what passes between the
 * two: the language goes in, the report comes out in the folder given to the main dialog, and the
 * editor's table is kept or emptied depending on the button used to leave. The editor is a member
 * of the main dialog, so its table can still be examined after its modal loop has ended.
 */
#include "platform/text/FileNames.h"
#include "students/res/TarvelResources.h"
#include "students/res/resource.h"
#include "students/tools/CTarvelDlg.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/ui/FileOpenRecorder.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

std::filesystem::path MarksFixture(const char* name)
{
    return std::filesystem::path(TEST_DATA_DIR) / "files" / name;
}

// Runs the editor from the main dialog's handler; inside its modal loop, reads the file when one is
// given and leaves with the button given.
void runEditor(CTarvelDlg& tarvel, ui::test::FileOpenRecorder& files, const char* fixture, int leaveWith)
{
    // Must be set up before OnEditMarks, which does not return until the editor is closed.
    ui::test::whenModalShown([&](QWidget*) {
        CMarksEditDlg& editor = tarvel.m_marksEditDlg;
        EXPECT_EQ(editor.caption(), "Editar un fichero de notas");
        if (fixture) {
            // The answer of the file dialog is prepared before the click that asks for it.
            files.choose(filenames::windows1252Name(MarksFixture(fixture)));
            QTest::mouseClick(editor.control(IDC_BROWSE_MARKS), Qt::LeftButton);
        }
        QTest::mouseClick(editor.control(leaveWith), Qt::LeftButton);
    });
    tarvel.OnEditMarks();
}

TEST(TarvelMarksEditorDialog, TheHiddenButtonsHandlerRunsTheEditorInTheMainDialogsLanguage)
{
    ui::test::application();
    registerTarvelResources();
    ScopedCurrentFolder folder;
    WriteBytes("language.cfg", "ES");
    std::filesystem::create_directory("Tarvel");
    ui::test::MessageBoxRecorder messages;
    ui::test::FileOpenRecorder files;
    CTarvelDlg tarvel(folder.path() / "Tarvel");
    tarvel.open();
    // The button is hidden, so the test calls its handler directly instead of clicking.
    EXPECT_FALSE(tarvel.isVisible(IDC_EDIT_MARKS));
    EXPECT_EQ(tarvel.m_marksEditDlg.m_szLanguage, "ES");

    runEditor(tarvel, files, "es-sin-identidad.htm", ui::IDOK);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Tarvel" / "Notes (finales).htm"));
    // Leaving with OK keeps the rows, which gives the cancelled run below something to empty.
    const int rows = tarvel.m_marksEditDlg.m_editor.m_table.GetCount();
    EXPECT_GT(rows, 0);

    runEditor(tarvel, files, "es-sin-identidad.htm", ui::IDCANCEL);
    EXPECT_EQ(tarvel.m_marksEditDlg.m_editor.m_table.GetCount(), 0) << "Go back empties the table, which Save had kept";
    EXPECT_FALSE(tarvel.endResult()) << "the main dialog goes on whatever the editor ended with";
    EXPECT_TRUE(tarvel.window()->isVisible());
}

} // namespace
