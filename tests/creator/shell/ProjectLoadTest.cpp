/*
 * Loads project files through the dialog's load button and checks what a load changes, what it
 * leaves alone and where the next save then writes. The files are either built by projectFile()
 * and loaded into the fixture's dialog by load(), or saved by the dialog itself and loaded into a
 * second one by reopen(). FileOpenRecorder stands in for the file dialog, so its answer has to be
 * given before the button is clicked.
 */
#include "OrdalonFixture.h"

#include "creator/engine/OutputFormat.h"
#include "platform/text/FileNames.h"
#include "support/ui/FileOpenRecorder.h"

#include <iterator>
#include <memory>

namespace {

// checkedFormats() walks this list and onlyChecked() walks kOutputFormats, and the two results are
// compared position by position. A new button has to go at the place its format has in the table.
constexpr int kFormatButtons[] = { IDC_FORMAT_BMP, IDC_FORMAT_JPEG, IDC_FORMAT_TIFF, IDC_FORMAT_TGA, IDC_FORMAT_PNG };
static_assert(std::size(kFormatButtons) == kOutputFormats.size(), "a button for each format of the table, in its order");

// The check of each format button when the format of this setting is chosen.
std::vector<bool> onlyChecked(int setting)
{
    // For the TGA setting the result is true at TGA's place and false elsewhere. A setting found
    // in no table entry gives false throughout, which is what an unknown format must look like.
    std::vector<bool> checked;
    for (const OutputFormat& format : kOutputFormats)
        checked.push_back(format.setting == setting);
    return checked;
}

std::string projectFile(std::string_view title, int individualized, int format, int mode)
{
    return "40\r\n4\r\n" + std::string(title) + "\r\n" + std::to_string(individualized) + "\r\n1\r\n" + std::to_string(format)
        + "\r\n2\r\nChimieModeleVide\r\n" + std::to_string(mode) + "\r\n";
}

class ProjectLoad : public OrdalonFixture {
protected:
    void load(const std::filesystem::path& file)
    {
        files.choose(filenames::windows1252Name(std::filesystem::absolute(file)));
        click(IDC_LOAD_PROJECT);
    }
    // A fresh start of the program that loads the project saved in the test's folder.
    std::unique_ptr<COrdalonDlg> reopen(std::string_view projectFile)
    {
        // The new dialog finds the language.cfg that start() left behind, so it opens in the same
        // language. Here projectFile is the parameter, which hides the function of that name.
        auto next = std::make_unique<COrdalonDlg>();
        next->open();
        files.choose(filenames::windows1252Name(folder.path() / projectFile));
        clickOn(*next, IDC_LOAD_PROJECT);
        return next;
    }
    std::vector<bool> checkedFormats() const
    {
        std::vector<bool> checked;
        for (const int id : kFormatButtons)
            checked.push_back(dialog.isChecked(id));
        return checked;
    }
    void saveFromVisualization()
    {
        selectTab(2);
        click(ui::IDOK);
    }
    ui::test::FileOpenRecorder files;
};

TEST_F(ProjectLoad, AskesForAProjectInTheProgramsFolder)
{
    start("EN");
    files.cancel();
    click(IDC_LOAD_PROJECT);
    ASSERT_EQ(files.asked().size(), 1u);
    EXPECT_EQ(files.asked()[0].filter, "Projets - Proyectos - Projects (*.ini)|*.ini||");
    EXPECT_EQ(files.asked()[0].defaultExtension, ".ini");
    EXPECT_EQ(files.asked()[0].initialFolder, filenames::windows1252Name(filenames::programFolder()));
    EXPECT_EQ(files.asked()[0].owner, dialog.window());
    EXPECT_EQ(dialog.text(IDC_PROJECT_NAME), "MCQ") << "a cancel changes nothing";
}

TEST_F(ProjectLoad, ASavedProjectLoadsBackEverySetting)
{
    start("EN");
    type(IDC_QUESTION_COUNT, "40");
    dialog.setText(IDC_ANSWER_COUNT, "4");
    type(IDC_TITLE, "   Chimie organique");
    click(IDC_FORMAT_TGA);
    selectTab(1);
    click(IDC_MODE_DIGITS);
    // The count is typed while its box is enabled: digits mode has to be chosen before, and the
    // individualized box, which disables it, is checked after.
    type(IDC_COPY_COUNT, "2");
    click(IDC_ANONYMOUS);
    click(IDC_INDIVIDUALIZED);
    type(IDC_PROJECT_NAME, "Exam");
    WriteBytes("students.txt", "");
    saveFromVisualization();
    ASSERT_EQ(dialog.endResult(), ui::IDOK);

    const auto next = reopen("Exam.ini");
    EXPECT_EQ(next->text(IDC_QUESTION_COUNT), "40");
    EXPECT_EQ(next->text(IDC_ANSWER_COUNT), "4");
    EXPECT_EQ(next->text(IDC_TITLE), "   Chimie organique");
    EXPECT_TRUE(next->isChecked(IDC_FORMAT_TGA));
    EXPECT_EQ(next->m_settings.m_nOutputFormat, 3);
    EXPECT_TRUE(next->isChecked(IDC_MODE_DIGITS));
    EXPECT_TRUE(next->isChecked(IDC_INDIVIDUALIZED));
    EXPECT_TRUE(next->isChecked(IDC_ANONYMOUS));
    EXPECT_EQ(next->text(IDC_COPY_COUNT), "2");
    EXPECT_EQ(next->text(IDC_EMPTY_MODEL_NAME), "ExamEmptyModel");
    EXPECT_EQ(next->text(IDC_PROJECT_NAME), "Exam");
    EXPECT_EQ(next->m_strProjectPath, filenames::windows1252Name(folder.path() / "Exam.ini"));
}

TEST_F(ProjectLoad, ANameTypedWithItsExtensionKeepsIt)
{
    start("EN");
    // Saving appends .ini to the typed name, which gives Exam.ini.ini, and loading removes only
    // the last extension, which gives back Exam.ini.
    type(IDC_PROJECT_NAME, "Exam.ini");
    saveFromVisualization();
    EXPECT_TRUE(std::filesystem::exists("Exam.ini.ini"));

    const auto next = reopen("Exam.ini.ini");
    EXPECT_EQ(next->text(IDC_PROJECT_NAME), "Exam.ini");
}

TEST_F(ProjectLoad, TheFormatLineChecksItsButtonAloneAndAnUnknownOneChecksNone)
{
    start("EN");
    WriteBytes("tga.ini", projectFile("Chimie", 0, 3, 1));
    load("tga.ini");
    EXPECT_EQ(checkedFormats(), onlyChecked(OutputFormatSetting::kTga));

    // One above the last table entry's setting, so that it stays unknown when a format is appended
    // with the next number. TGA was loaded just before, so this load also has to clear a checked
    // button.
    const int unknown = kOutputFormats.back().setting + 1;
    WriteBytes("unknown.ini", projectFile("Chimie", 0, unknown, 1));
    load("unknown.ini");
    EXPECT_EQ(checkedFormats(), onlyChecked(unknown));
    saveFromVisualization();
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].text, "No output format is chosen: no file has been written.");
    EXPECT_EQ(dialog.endResult(), std::nullopt);
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf", "tga.ini", "unknown.ini" }));
}

TEST_F(ProjectLoad, TheLoadedModeEnablesTheCopyControls)
{
    struct Case {
        int mode;
        int individualized;
        std::vector<bool> enabled; // 1010, 1011, 1005
    };
    // Mode 0 enables the controls, and there the individualized line decides the copy count. Modes
    // 1 and 2 disable the three, even with individualized set as in the second row. The rows share
    // one dialog, so each load must also undo the state of the previous one.
    const Case cases[] = {
        { 1, 0, { false, false, false } },
        { 2, 1, { false, false, false } },
        { 0, 1, { true, true, false } },
        { 0, 0, { true, true, true } },
    };
    start("EN");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        WriteBytes("mode.ini", projectFile("Chimie", c.individualized, 0, c.mode));
        load("mode.ini");
        EXPECT_EQ((std::vector<bool> { dialog.isEnabled(IDC_INDIVIDUALIZED), dialog.isEnabled(IDC_ANONYMOUS),
                      dialog.isEnabled(IDC_COPY_COUNT) }),
            c.enabled);
    }
}

TEST_F(ProjectLoad, AnEmptyTitleSurvives)
{
    start("FR");
    type(IDC_TITLE, "");
    saveFromVisualization();
    EXPECT_EQ(ReadBytes("QCM.ini").substr(0, 8), "100\r\n5\r\n");
    const auto next = reopen("QCM.ini");
    EXPECT_EQ(next->text(IDC_TITLE), "");
}

TEST_F(ProjectLoad, LoadingKeepsTheLanguageTheTabTheMarksAndTheCorrectionName)
{
    start("ES");
    selectTab(2);
    QTest::mouseClick(dialog.surface(), Qt::LeftButton, {}, QPoint(300, 300));
    const auto marked = dialog.m_engine.m_pSheet->rgbRows(0, 1024);
    WriteBytes("otro.ini", projectFile("Química"_w1252, 0, 4, 0));
    load("otro.ini");
    EXPECT_EQ(dialog.currentTab(IDC_TABS), 2);
    EXPECT_EQ(dialog.m_szLanguage.view(), "ES");
    // The correction name keeps the prefix ETT from before the load, although the project name
    // becomes otro.
    EXPECT_EQ(dialog.text(IDC_CORRECTION_MODEL_NAME), "ETTModeloCorrección"_w1252);
    EXPECT_EQ(dialog.m_engine.m_bMarksMade, 1);
    EXPECT_EQ(dialog.m_engine.m_pSheet->rgbRows(0, 1024), marked);
    EXPECT_EQ(dialog.text(IDC_TITLE), "Química"_w1252);
    EXPECT_EQ(dialog.text(IDC_PROJECT_NAME), "otro");
}

TEST_F(ProjectLoad, TheNextSaveWritesNextToTheLoadedProject)
{
    start("EN");
    const auto projects = folder.path() / "projects";
    std::filesystem::create_directory(projects);
    WriteBytes(projects / "Exam.ini", projectFile("Chimie", 0, 4, 1));
    load(projects / "Exam.ini");
    saveFromVisualization();
    ASSERT_EQ(dialog.endResult(), ui::IDOK);
    EXPECT_TRUE(std::filesystem::exists(projects / "Exam.ini"));
    // The model is named after the loaded file, Exam, and not after the ChimieModeleVide in its
    // text. The .png comes from format 4.
    EXPECT_TRUE(std::filesystem::exists(projects / "ExamEmptyModel.png"));
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf", "projects" }));
}

TEST_F(ProjectLoad, AFileThatCannotBeOpenedIsReportedAndChangesNothing)
{
    start("FR");
    load("absent.ini");
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].text, "Impossible d'ouvrir le fichier de configuration");
    EXPECT_EQ(messages.asked()[0].caption, "Erreur");
    EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(dialog.text(IDC_PROJECT_NAME), "QCM");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT), "100");
}

} // namespace
