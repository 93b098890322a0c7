/*
 * Covers how the interface language is settled when the main dialog opens: from a usable
 * language.cfg, or by asking in a modal language dialog. The modal runs inside open(), so each
 * test that expects it first registers a callback that will answer it. Afterwards the tests
 * compare the file, the language code held by the dialog and a translated label.
 */
#include "OrdalonFixture.h"

namespace {

using LanguageSelection = OrdalonFixture;

// Answers the language dialog with the button given, once it is up, after checking how it came up.
void answerLanguageDialog(COrdalonDlg& dialog, int button)
{
    // The checks and the click run while open() is still waiting for the modal, which is why the
    // main window must not be visible yet.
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
    // Cancel gives EN for this run although the French button is checked, and since no file is
    // written, the choice is not remembered.
    answerLanguageDialog(dialog, ui::IDCANCEL);
    dialog.open();
    EXPECT_EQ(dialog.m_szLanguage.view(), "EN");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT_LABEL), "Number of questions");
    EXPECT_FALSE(std::filesystem::exists("language.cfg"));
    click(ui::IDCANCEL);

    // A second dialog in the same folder stands for the next start. The flag is needed because the
    // callback's checks would go unnoticed if no modal came up.
    COrdalonDlg next;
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
    // Without write permission the file does not spare the user the question, though it exists and
    // says FR. Pressing OK with French checked then still ends in English, the same language as
    // after Cancel.
    std::filesystem::permissions("language.cfg", std::filesystem::perms::owner_read);
    answerLanguageDialog(dialog, ui::IDOK);
    dialog.open();
    EXPECT_EQ(dialog.m_szLanguage.view(), "EN");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT_LABEL), "Number of questions");
}

TEST_F(LanguageSelection, AnOpenableLanguageFileIsNotAskedFor)
{
    // The line end after the code must not become part of the language, and the bytes must stay as
    // they were: opening the dialog does not rewrite a usable file.
    WriteBytes("language.cfg", "ES\r\n");
    dialog.open();
    EXPECT_FALSE(dialog.m_dlgLanguage.hasWindow());
    EXPECT_EQ(dialog.m_szLanguage.view(), "ES");
    EXPECT_EQ(ReadBytes("language.cfg"), "ES\r\n");
}

} // namespace
