/*
 * Checks when leaving the main dialog asks a question first: not while the settings equal those of
 * the start or the last load, but after a changed setting or a marked answer. Each test opens a
 * dialog, makes a change or none, and quits. MessageBoxRecorder gives the answer set beforehand,
 * No keeping the dialog open and Yes ending it, and the tests then look at the end result, the
 * messages and, where it matters, the engine and the folder.
 */
#include "OrdalonFixture.h"

#include "creator/engine/SheetLayout.h"
#include "platform/text/FileNames.h"
#include "support/ui/FileOpenRecorder.h"

#include <functional>

namespace {

const std::set<std::string> kStartFiles { "language.cfg", "times.ttf" };

class Quit : public OrdalonFixture {
protected:
    void escape() { QTest::keyClick(dialog.control(IDC_TITLE), Qt::Key_Escape); }

    void markFirstAnswer()
    {
        selectTab(2);
        // The box is computed from the dialog's current settings. Its centre is then moved by 14
        // and 26 to get from sheet to surface coordinates: a box from 100 to 120 across would be
        // clicked at 110 + 14 = 124.
        const PixelRect box = SheetLayout(dialog.m_settings).answerBox(0, 0, 0);
        QTest::mouseClick(dialog.surface(), Qt::LeftButton, {}, QPoint((box.x1 + box.x2) / 2 + 14, (box.y1 + box.y2) / 2 + 26));
    }

    void load(std::string_view projectFile)
    {
        WriteBytes(std::string(projectFile), "40\r\n4\r\nChimie\r\n0\r\n1\r\n4\r\n2\r\nChimieModeleVide\r\n3\r\n");
        files.choose(filenames::windows1252Name(folder.path() / projectFile));
        click(IDC_LOAD_PROJECT);
    }

    // "No" keeps the dialog and its engine; "Yes" then quits and writes nothing.
    void expectTheQuestionGuardsTheWork()
    {
        // Expects an empty recorder on entry, since it counts one message after the No and two
        // after the Yes. It ends the dialog, so the caller has to call start() again before going
        // on.
        messages.answer(ui::MessageAnswer::No);
        escape();
        ASSERT_EQ(messages.asked().size(), 1u);
        EXPECT_EQ(dialog.endResult(), std::nullopt);
        EXPECT_TRUE(dialog.m_engine.isStarted());
        messages.answer(ui::MessageAnswer::Yes);
        escape();
        EXPECT_EQ(messages.asked().size(), 2u);
        EXPECT_EQ(dialog.endResult(), ui::IDCANCEL);
        EXPECT_FALSE(dialog.m_engine.isStarted());
    }

    ui::test::FileOpenRecorder files;
};

TEST_F(Quit, AFreshStartQuitsByEveryWayWithoutAQuestion)
{
    WriteBytes("language.cfg", "FR");
    for (const auto& [way, quit] : kWaysToQuit) {
        SCOPED_TRACE(way);
        COrdalonDlg shown;
        shown.open();
        quit(shown);
        EXPECT_EQ(shown.endResult(), ui::IDCANCEL);
        EXPECT_FALSE(shown.m_engine.isStarted());
    }
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(filesInFolder(), kStartFiles);
}

TEST_F(Quit, AChangedSettingOrAMarkedAnswerIsGivenUpOnlyOnYes)
{
    // Each entry makes a single kind of change from the opening state, so a question that fails to
    // come points to that one change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        { "title typed", [this] { type(IDC_TITLE, "Chimie"); } },
        { "question count typed", [this] { type(IDC_QUESTION_COUNT, "30"); } },
        { "project name typed", [this] { type(IDC_PROJECT_NAME, "Chimie3B"); } },
        { "answer count chosen", [this] { dialog.setComboSelection(IDC_ANSWER_COUNT, 0); } },
        { "format chosen", [this] { click(IDC_FORMAT_PNG); } },
        { "mode chosen", [this] { click(IDC_MODE_DIGITS); } },
        { "answer marked", [this] { markFirstAnswer(); } },
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        messages.clear();
        start("EN");
        make();
        expectTheQuestionGuardsTheWork();
        EXPECT_EQ(filesInFolder(), kStartFiles);
    }
}

TEST_F(Quit, ASettingChangedBackOrATabVisitedIsNoChange)
{
    start("FR");
    type(IDC_TITLE, "Chimie");
    // Aucun is the French starting title, so the settings equal the start again although keys were
    // typed: the values count, not the fact of an edit.
    type(IDC_TITLE, "Aucun");
    selectTab(2);
    selectTab(0);
    escape();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(dialog.endResult(), ui::IDCANCEL);
}

TEST_F(Quit, TheSettingsOfALoadedProjectCountFromTheLoad)
{
    start("FR");
    load("Chimie.ini");
    // Confirms that the load took effect. Chimie differs from the starting title Aucun, so a
    // silent quit shows that the load set new values to compare with.
    ASSERT_EQ(dialog.text(IDC_TITLE), "Chimie");
    escape();
    EXPECT_TRUE(messages.asked().empty());
    EXPECT_EQ(dialog.endResult(), ui::IDCANCEL);

    messages.clear();
    start("FR");
    load("Chimie.ini");
    type(IDC_TITLE, "Physique");
    expectTheQuestionGuardsTheWork();
}

TEST_F(Quit, TheQuestionIsAWarningInTheLanguageWithNoAsItsDefault)
{
    const std::pair<const char*, std::string_view> questions[] = {
        { "FR", "Les réglages modifiés et les bonnes réponses marquées sur l'aperçu n'ont pas été sauvegardés. "
                "Quitter sans sauvegarder ?"_w1252 },
        { "EN", "The changed settings and the right answers marked on the preview have not been saved. "
                "Quit without saving?" },
        { "ES", "Los ajustes modificados y las respuestas correctas marcadas en la vista previa no se han guardado. "
                "¿Salir sin guardar?"_w1252 },
    };
    for (const auto& [language, question] : questions) {
        SCOPED_TRACE(language);
        // Without this, asked()[0] would still be the question of the round before, in another
        // language.
        messages.clear();
        start(language);
        type(IDC_TITLE, "Chimie");
        messages.answer(ui::MessageAnswer::Yes);
        click(ui::IDCANCEL);
        ASSERT_EQ(messages.asked().size(), 1u);
        EXPECT_EQ(messages.asked()[0].text, question);
        EXPECT_EQ(messages.asked()[0].caption, "Ordalon");
        EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Warning);
        EXPECT_EQ(messages.asked()[0].buttons, ui::MessageButtons::YesNo);
    }
}

} // namespace
