// Ordalon's side of the installed-layout test. installed-layout.sh copies this program and Tarvel's
// side (tarvel-save-students) into a folder that they cannot write and starts it with a fresh home
// folder whose documents folder is "Documents"; there is no "times.ttf" anywhere.

#include "creator/res/OrdalonResources.h"
#include "creator/res/resource.h"
#include "creator/shell/COrdalonDlg.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/WorkingFolder.h"
#include "platform/ui/ApplicationLook.h"
#include "shared/ProgramStart.h"
#include "support/FileContents.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"
#include "support/ui/PauseRecorder.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The cast is unchecked, so `id` must name a button of this dialog. QAbstractButton::click() runs
// the button's handlers before it returns and does nothing while the button is disabled.
void click(ui::Dialog& dialog, int id)
{
    static_cast<QAbstractButton*>(dialog.control(id))->click();
}

// Clicks the centre of the tab as a user would instead of setting the index. `index` counts from
// 0, so 1 is the second tab.
void selectTab(COrdalonDlg& dialog, int index)
{
    auto* tabs = static_cast<QTabBar*>(dialog.control(IDC_TABS));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

} // namespace

TEST(InstalledLayout, OrdalonAndTarvelShareTheOrdalonFolderOfTheDocuments)
{
    ASSERT_TRUE(filenames::programFolderIsReadOnly()) << "installed-layout.sh runs this from a read-only folder";
    const char* tarvel = std::getenv("TARVEL_SAVE_STUDENTS");
    ASSERT_NE(tarvel, nullptr);
    const fs::path working = fs::path(std::getenv("HOME")) / "Documents" / "Ordalon";
    // A folder left by an earlier run would hide whether HandleProgramStart() makes it, so the
    // test stops here if there is one.
    ASSERT_FALSE(fs::exists(working));

    const char* arguments[] = { "ordalon" };
    ASSERT_FALSE(HandleProgramStart(1, arguments, "ordalon").versionPrinted);
    EXPECT_EQ(fs::current_path(), working) << "the first start makes the working folder and works in it";

    ui::test::application();
    RegisterOrdalonResources();
    ui::ApplicationLook::setProgramTitle("Ordalon");
    // Declared before the dialogs and so destroyed after them; its list is read at the end to show
    // that no message box came up.
    ui::test::MessageBoxRecorder messages;
    ui::test::PauseRecorder pauses;
    {
        COrdalonDlg firstStart;
        // The answer has to be in place before open(), because a modal dialog holds up its caller
        // until somebody closes it.
        ui::test::whenModalShown([&](QWidget*) { click(firstStart.m_dlgLanguage, ui::IDOK); });
        firstStart.open();
        ASSERT_TRUE(firstStart.hasWindow()) << "the sheet font is the system's Times New Roman";
        click(firstStart, ui::IDCANCEL);
    }
    // The sheet was cancelled, yet the language accepted in the first dialog is kept.
    EXPECT_EQ(ReadBytes(working / "language.cfg"), "FR");

    // The single quotes keep each argument whole for the shell. The child process inherits HOME,
    // which leads it to the same documents folder.
    const std::string saveStudents = std::string("'") + tarvel + "' - 'Dupont' 'Élodie' '42'";
    ASSERT_EQ(std::system(saveStudents.c_str()), 0);
    // The arguments Dupont, Élodie, 42 come back as number, first name and surname in capitals,
    // with tabs between them. The contents are Windows-1252, where É is the single byte C9, while
    // nativePath() turns the file name into the form used on disk.
    EXPECT_EQ(ReadBytes(working / filenames::nativePath("étudiants.txt"_w1252)), "42\t\xC9lodie\tDUPONT\r\n\r\n");

    COrdalonDlg generation;
    generation.open();
    selectTab(generation, 1);
    click(generation, IDC_MODE_DIGITS);
    click(generation, IDC_INDIVIDUALIZED);
    selectTab(generation, 2);
    click(generation, ui::IDOK);
    EXPECT_EQ(generation.endResult(), ui::IDOK);
    // The text after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(messages.asked().empty()) << cp1252::toUtf8(messages.asked().front().text);
    EXPECT_TRUE(fs::exists(working / "42.bmp")) << "one copy for the student that Tarvel saved";
    EXPECT_FALSE(fs::exists(working / "times.ttf"));
}

// A home folder where "Ordalon" is a file, not a folder: the program stays where it was started and
// says so in the three languages, since the language file it would read is in the missing folder.
TEST(InstalledLayout, AWorkingFolderThatCannotBeMadeIsSaidInEveryLanguage)
{
    // The process number keeps runs at the same time out of each other's folder.
    const fs::path home = fs::temp_directory_path() / ("installed-layout-" + std::to_string(::getpid()));
    fs::create_directories(home);
    WriteBytes(home / "Ordalon", "not a folder");
    // Copied into a string, since the pointer from getenv() may not outlive the setenv() that
    // follows.
    const std::string savedHome = std::getenv("HOME");
    ::setenv("HOME", home.c_str(), 1);
    const fs::path started = fs::current_path();

    const char* arguments[] = { "ordalon" };
    const ProgramStart start = HandleProgramStart(1, arguments, "ordalon");

    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(fs::current_path(), started);
    const std::string folder = (home / "Ordalon").string();
    // One sentence per language, parted by line feeds with none after the last. The French pieces
    // go through _w1252 because their accents must be single bytes.
    EXPECT_EQ(start.workingFolderProblem,
        std::string("Le dossier de travail \""_w1252) + folder + std::string("\" ne peut pas être utilisé : Not a directory.\n"_w1252)
            + "The working folder \"" + folder + "\" cannot be used: Not a directory.\n" + "La carpeta de trabajo \"" + folder
            + "\" no se puede usar: Not a directory.");
    fs::remove_all(home);
}

// Without a home folder the working folder is "Ordalon" in the folder the program was started in;
// once the program works there, its files stay there rather than one "Ordalon" further down.
TEST(InstalledLayout, WithoutAHomeFolderTarvelSavesInTheOrdalonFolderWhereItStarted)
{
    const char* tarvel = std::getenv("TARVEL_SAVE_STUDENTS");
    ASSERT_NE(tarvel, nullptr);
    const fs::path started = fs::path(std::getenv("HOME")) / "started here";
    fs::create_directories(started);
    for (const char* home : { "env -u HOME", "env HOME=" }) {
        const std::string saveStudents = "cd '" + started.string() + "' && " + home + " '" + tarvel + "' - 'Dupont' 'Élodie' '42'";
        ASSERT_EQ(std::system(saveStudents.c_str()), 0) << home;
        EXPECT_EQ(ReadBytes(started / "Ordalon" / "students.txt"), "42\t\xC9lodie\tDUPONT\r\n\r\n") << home;
        EXPECT_FALSE(fs::exists(started / "Ordalon" / "Ordalon")) << home;
        fs::remove_all(started / "Ordalon");
    }
}
