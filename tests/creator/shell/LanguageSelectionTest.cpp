/*
 * Drives the main dialog and its language dialog as a user would, through clicks, keys and the
 * window menu, then checks language.cfg, the language in use and the texts shown. The language
 * dialog is modal and holds up the call that opens it, so its answer has to be registered with
 * whenModalShown before open() or trigger(). At a start the language comes from language.cfg or,
 * failing that, from the dialog, whose preselected button follows the locale variables. A choice
 * made from the window menu reaches only the file, and a second COrdalonDlg plays the next start.
 */
#include "OrdalonFixture.h"

#include "platform/text/FileNames.h"
#include "support/ScopedEnvironment.h"

#include <QAction>
#include <QMenu>

namespace {

// The desktop's language is the first start's choice, so each test says which one it has.
class LanguageSelection : public OrdalonFixture {
protected:
    LanguageSelection()
    {
        // With none of the three variables set, French is preselected, whatever the machine
        // running the tests is set to.
        for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" })
            desktop.set(variable, nullptr);
    }

    // The entry is worded in the language of the run, so all three wordings are tried. If none
    // matches, a failure is recorded and the caller gets nullptr.
    QAction* languageEntry(ui::Dialog& shown)
    {
        for (QAction* entry : shown.systemMenu()->actions()) {
            if (entry->text() == "&Langue..." || entry->text() == "&Language..." || entry->text() == "&Idioma...")
                return entry;
        }
        ADD_FAILURE() << "no language entry";
        return nullptr;
    }

    ScopedEnvironment desktop;
};

// Answers the language dialog with the button given, once it is up, after checking how it came up.
void answerLanguageDialog(COrdalonDlg& dialog, int button)
{
    // The callback runs after this function has returned, so button is captured by value; dialog
    // belongs to the caller and outlives the call.
    ui::test::whenModalShown([&dialog, button](QWidget* modal) {
        CLanguageDlg& language = dialog.m_dlgLanguage;
        EXPECT_EQ(modal, language.window());
        EXPECT_FALSE(dialog.window()->isVisible()) << "the main dialog comes up after the language";
        EXPECT_TRUE(language.isChecked(IDC_FRENCH));
        EXPECT_FALSE(language.isChecked(IDC_ENGLISH) || language.isChecked(IDC_SPANISH));
        clickOn(language, button);
    });
}

TEST_F(LanguageSelection, OkAtTheFirstStartWritesFrenchAndTheDialogComesUpInFrench)
{
    answerLanguageDialog(dialog, ui::IDOK);
    dialog.open();
    EXPECT_EQ(ReadBytes("language.cfg"), "FR");
    EXPECT_EQ(dialog.m_szLanguage.view(), "FR");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT_LABEL), "Nombre de questions");
    EXPECT_FALSE(dialog.m_dlgLanguage.hasWindow());
}

TEST_F(LanguageSelection, TheChosenRadioButtonGivesTheCode)
{
    ui::test::whenModalShown([this](QWidget*) {
        clickOn(dialog.m_dlgLanguage, IDC_SPANISH);
        clickOn(dialog.m_dlgLanguage, ui::IDOK);
    });
    dialog.open();
    EXPECT_EQ(ReadBytes("language.cfg"), "ES");
    EXPECT_EQ(dialog.text(ui::IDCANCEL), "&Salir");
}

TEST_F(LanguageSelection, CancelRunsInEnglishWritesNothingAndAsksAgainAtTheNextStart)
{
    answerLanguageDialog(dialog, ui::IDCANCEL);
    dialog.open();
    // English comes from cancelling, not from the button, since French was the one checked.
    EXPECT_EQ(dialog.m_szLanguage.view(), "EN");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT_LABEL), "Number of questions");
    EXPECT_FALSE(std::filesystem::exists("language.cfg"));
    click(ui::IDCANCEL);

    COrdalonDlg next;
    // If no dialog came up the callback would not run at all, and only this flag would show it.
    bool asked = false;
    ui::test::whenModalShown([&](QWidget* modal) {
        asked = modal == next.m_dlgLanguage.window();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    next.open();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(std::filesystem::exists("language.cfg"));
}

TEST_F(LanguageSelection, AReadOnlyLanguageFileCountsAsMissing)
{
    WriteBytes("language.cfg", "FR");
    // The file can still be read but no longer opened for writing. Neither the French in it nor
    // the French button then takes effect, and the run is in English.
    std::filesystem::permissions("language.cfg", std::filesystem::perms::owner_read);
    answerLanguageDialog(dialog, ui::IDOK);
    dialog.open();
    EXPECT_EQ(dialog.m_szLanguage.view(), "EN");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT_LABEL), "Number of questions");
}

TEST_F(LanguageSelection, AnOpenableLanguageFileIsNotAskedFor)
{
    // The line ending is not part of the code read, and the file is left byte for byte as it was.
    WriteBytes("language.cfg", "ES\r\n");
    dialog.open();
    EXPECT_FALSE(dialog.m_dlgLanguage.hasWindow());
    EXPECT_EQ(dialog.m_szLanguage.view(), "ES");
    EXPECT_EQ(ReadBytes("language.cfg"), "ES\r\n");
}

// The desktop's locale, as the C library takes it for messages, chooses the first start's button.
TEST_F(LanguageSelection, AFirstStartPreselectsTheDesktopsLanguage)
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int checked;
        const char* written;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG; an empty LC_ALL counts as not set.
    // Only the language part matters, so es_MX and es both give Spanish. A language that is not
    // offered, the C locale and no locale at all give French.
    const Case cases[] = {
        { nullptr, nullptr, "fr_FR.UTF-8", IDC_FRENCH, "FR" },
        { nullptr, nullptr, "en_GB.UTF-8", IDC_ENGLISH, "EN" },
        { nullptr, nullptr, "es_MX", IDC_SPANISH, "ES" },
        { nullptr, "es_ES.UTF-8", "en_US.UTF-8", IDC_SPANISH, "ES" },
        { "en_US.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", IDC_ENGLISH, "EN" },
        { "", nullptr, "es", IDC_SPANISH, "ES" },
        { nullptr, nullptr, "de_DE.UTF-8", IDC_FRENCH, "FR" },
        { nullptr, nullptr, "C.UTF-8", IDC_FRENCH, "FR" },
        { nullptr, nullptr, nullptr, IDC_FRENCH, "FR" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "no LANG");
        desktop.set("LC_ALL", c.lcAll);
        desktop.set("LC_MESSAGES", c.lcMessages);
        desktop.set("LANG", c.lang);
        // The case before left its choice in this file, and with it in place the next start would
        // not ask.
        std::filesystem::remove("language.cfg");
        COrdalonDlg shown;
        std::vector<int> checked;
        ui::test::whenModalShown([&](QWidget*) {
            // All the checked buttons are collected, so the comparison below fails if two are
            // checked, if none is, or if the dialog did not come up.
            for (const int id : { IDC_FRENCH, IDC_ENGLISH, IDC_SPANISH }) {
                if (shown.m_dlgLanguage.isChecked(id))
                    checked.push_back(id);
            }
            clickOn(shown.m_dlgLanguage, ui::IDOK);
        });
        shown.open();
        EXPECT_EQ(checked, std::vector<int> { c.checked });
        EXPECT_EQ(ReadBytes("language.cfg"), c.written);
        EXPECT_EQ(shown.m_szLanguage.view(), c.written);
    }
}

// The window menu changes the language file; this run keeps its texts and the next start speaks the
// language chosen.
TEST_F(LanguageSelection, TheWindowMenuWritesTheLanguageForTheNextStart)
{
    start("FR");
    QAction* entry = languageEntry(dialog);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), "&Langue...");
    bool frenchChecked = false;
    ui::test::whenModalShown([&](QWidget* modal) {
        // This dialog is reached through its window rather than through m_dlgLanguage. The cast is
        // unchecked and relies on the language dialog being the one that opened.
        auto* language = static_cast<CLanguageDlg*>(ui::Dialog::owning(modal));
        frenchChecked = language->isChecked(IDC_FRENCH);
        clickOn(*language, IDC_ENGLISH);
        clickOn(*language, ui::IDOK);
    });
    entry->trigger();
    EXPECT_TRUE(frenchChecked) << "the language in use";
    EXPECT_EQ(ReadBytes("language.cfg"), "EN");
    ASSERT_EQ(messages.asked().size(), 1u);
    // The message is in the language just chosen, while the main dialog keeps its French labels.
    EXPECT_EQ(messages.asked()[0].text, "Ordalon and Tarvel will speak English from their next start.");
    EXPECT_EQ(messages.asked()[0].caption, "Ordalon");
    EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT_LABEL), "Nombre de questions") << "this run keeps its language";
    // Changing the language does not end the main dialog.
    EXPECT_EQ(dialog.endResult(), std::nullopt);
    click(ui::IDCANCEL);

    COrdalonDlg next;
    next.open();
    EXPECT_FALSE(next.m_dlgLanguage.hasWindow()) << "no question";
    EXPECT_EQ(next.text(IDC_QUESTION_COUNT_LABEL), "Number of questions");
    EXPECT_EQ(languageEntry(next)->text(), "&Language...");
}

TEST_F(LanguageSelection, TheWindowMenuCancelledWritesNothingAndAFileThatCannotBeWrittenIsSaid)
{
    start("ES");
    ui::test::whenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    languageEntry(dialog)->trigger();
    EXPECT_EQ(ReadBytes("language.cfg"), "ES");
    // Cancelling gives no message either, which also means that the single message counted below
    // belongs to the failed write.
    EXPECT_TRUE(messages.asked().empty());

    // A folder under the file's name cannot be opened for writing, whoever runs the test.
    std::filesystem::remove("language.cfg");
    std::filesystem::create_directory("language.cfg");
    ui::test::whenModalShown([](QWidget* modal) {
        auto* language = static_cast<CLanguageDlg*>(ui::Dialog::owning(modal));
        clickOn(*language, IDC_FRENCH);
        clickOn(*language, ui::IDOK);
    });
    languageEntry(dialog)->trigger();
    ASSERT_EQ(messages.asked().size(), 1u);
    // The run is in Spanish but the error is in French, the language just picked, even though that
    // choice could not be saved.
    EXPECT_EQ(messages.asked()[0].text,
        std::string("Le fichier language.cfg n'a pas pu être écrit dans le dossier "_w1252)
            + filenames::windows1252Name(folder.path()) + std::string(" : la langue reste la même."_w1252));
    EXPECT_EQ(messages.asked()[0].caption, "Erreur");
    EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Error);
}

} // namespace
