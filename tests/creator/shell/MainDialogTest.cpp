/*
 * Drives the real main dialog with simulated clicks and keys, then compares its controls, its
 * settings and engine, the recorded message boxes and the folder's files with expected values.
 * Tests either call start(), which writes language.cfg and opens the fixture's dialog, or make
 * their own COrdalonDlg and write language.cfg before open(). Much turns on the click on tab 2: it
 * takes the settings, derives the model names and draws the preview, or refuses and goes back to
 * tab 0. BadInteger starts with an unreadable number and follows the failure path of that
 * exchange.
 */
#include "OrdalonFixture.h"

#include "creator/engine/OutputFormat.h"
#include "creator/res/DialogTemplates.h"
#include "platform/ui/QtText.h"
#include "support/ui/ToolTipText.h"

#include <QCloseEvent>
#include <QSlider>
#include <algorithm>
#include <iterator>

namespace {

using MainDialog = OrdalonFixture;

// The tip leaves Qt as UTF-8, while the expected texts are Windows-1252 like those of
// Dialog::text(), so it is converted before it is compared.
std::string toolTip(const ui::Dialog& dialog, int id)
{
    return cp1252::fromUtf8(ui::test::toolTipText(*dialog.control(id)).toStdString());
}

TEST_F(MainDialog, StartsInFrenchOnTheGeneralTabWithTheDefaults)
{
    start("FR");
    EXPECT_EQ(dialog.caption(), "Ordalon");
    EXPECT_EQ(dialog.currentTab(IDC_TABS), 0);
    EXPECT_EQ(dialog.tabCount(IDC_TABS), 3);
    EXPECT_EQ(static_cast<QTabBar*>(dialog.control(IDC_TABS))->tabText(0), "Généralités");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT), "100");
    EXPECT_EQ(dialog.text(IDC_ANSWER_COUNT), "5");
    EXPECT_EQ(dialog.text(IDC_TITLE), "Aucun");
    // The starting name has no accent. Once derived from the project name it becomes
    // QCMModèleVide, so this value also shows that no derivation has run at opening.
    EXPECT_EQ(dialog.text(IDC_EMPTY_MODEL_NAME), "QCMModeleVide");
    EXPECT_EQ(dialog.text(IDC_PROJECT_NAME), "QCM");
    EXPECT_TRUE(dialog.isChecked(IDC_FORMAT_BMP));
    EXPECT_FALSE(dialog.isEnabled(ui::IDOK));
    EXPECT_FALSE(dialog.isEnabled(IDC_PRINT));
    EXPECT_TRUE(dialog.isVisible(IDC_QUESTION_COUNT));
    EXPECT_FALSE(dialog.isVisible(IDC_MODE_DIGITS));
    EXPECT_FALSE(dialog.isVisible(IDC_PREVIEW_SLIDER));
    EXPECT_EQ(dialog.focusedControl(), IDC_QUESTION_COUNT);

    selectTab(1);
    EXPECT_EQ(static_cast<QTabBar*>(dialog.control(IDC_TABS))->tabText(1), "Numérotation des copies");
    EXPECT_TRUE(dialog.isChecked(IDC_MODE_DIGIT_BOXES));
    EXPECT_EQ(dialog.text(IDC_MODE_DIGIT_BOXES), "Chiffres sous forme de cases");
    for (const int id : { IDC_INDIVIDUALIZED, IDC_ANONYMOUS, IDC_COPY_COUNT })
        EXPECT_FALSE(dialog.isEnabled(id)) << id;
    EXPECT_FALSE(dialog.isVisible(IDC_QUESTION_COUNT));
    EXPECT_TRUE(messages.asked().empty());
}

TEST_F(MainDialog, TheTabStripShrinksAndThePreviewRangeComesFromItsFormerHeight)
{
    start("FR");
    EXPECT_EQ(dialog.controlGeometry(IDC_TABS), QRect(14, 0, 726, 26));
    // The control itself is now 26 high, but m_rcTabClient keeps 413, the height the slider range
    // is computed from. The maximum is 1049 - 413 = 636; the shrunken strip would give 1049 - 26 =
    // 1023.
    EXPECT_EQ(dialog.m_rcTabClient, QRect(0, 0, 726, 413));
    auto* slider = static_cast<QSlider*>(dialog.control(IDC_PREVIEW_SLIDER));
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 1049 - 413);
    EXPECT_EQ(dialog.controlGeometry(IDC_PREVIEW_SLIDER), QRect(747, 16, 29, 405)) << "19 x 249 units, rounded";
}

// One row of expected texts in Windows-1252. The two click phrases are only searched for inside
// the save button's tip, while the other texts must match in full.
struct LanguageCase {
    const char* code;
    std::string_view quit;
    std::string_view nValue;
    std::string_view copyCountLabel;
    std::string_view print;
    std::string_view tabs[3];
    std::string_view questionTip;
    std::string_view leftClickWords;
    std::string_view rightClickWords;
};

TEST_F(MainDialog, TextsTabTitlesAndTooltipsFollowTheLanguage)
{
    // The DE row repeats the ES texts word for word, which pins what happens with a code that has
    // no texts of its own: DE shows Spanish, not French or English.
    const LanguageCase cases[] = {
        { "EN", "Exit", "N value", "Anonymous papers with numbers from 1 to N", "Print viewed model",
            { "General settings", "Student numbers", "Visualization" }, "Exam number of questions", "left click",
            "right click undoes" },
        { "ES", "&Salir", "Valor de N", "Copias anónimas numeradas de 1 à N"_w1252, "Impresar el modelo de la pantalla",
            { "Generalidades", "Números de matrícula"_w1252, "Visualización"_w1252 },
            "Número de preguntas del examen (entre 2 y 100)"_w1252, "clic izquierdo", "clic derecho deshace" },
        { "DE", "&Salir", "Valor de N", "Copias anónimas numeradas de 1 à N"_w1252, "Impresar el modelo de la pantalla",
            { "Generalidades", "Números de matrícula"_w1252, "Visualización"_w1252 },
            "Número de preguntas del examen (entre 2 y 100)"_w1252, "clic izquierdo", "clic derecho deshace" },
        { "FR", "&Quitter", "Valeur de N", "Copies anonymes numérotées de 1 à N"_w1252, "&Imprimer le modèle visualisé"_w1252,
            { "Généralités"_w1252, "Numérotation des copies"_w1252, "Visualisation" }, "Nombre de questions de l'énoncé."_w1252,
            "clic gauche", "clic droit annule" },
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.code);
        COrdalonDlg shown;
        // The file is written after the dialog is constructed but before open(), so the language
        // has to be read no earlier than open().
        WriteBytes("language.cfg", c.code);
        shown.open();
        EXPECT_EQ(shown.text(ui::IDCANCEL), c.quit);
        EXPECT_EQ(shown.text(ui::IDOK), "&Sauvegarder") << "the same in every language";
        EXPECT_EQ(shown.text(IDC_N_VALUE_LABEL), c.nValue);
        EXPECT_EQ(shown.text(IDC_COPY_COUNT_LABEL), c.copyCountLabel);
        EXPECT_EQ(shown.text(IDC_PRINT), c.print);
        EXPECT_EQ(shown.caption(), "Ordalon");
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_EQ(ui::fromQt(static_cast<QTabBar*>(shown.control(IDC_TABS))->tabText(tab)), c.tabs[tab]);
        EXPECT_EQ(toolTip(shown, IDC_QUESTION_COUNT_LABEL), c.questionTip);
        const std::string saveTip = toolTip(shown, ui::IDOK);
        EXPECT_NE(saveTip.find(c.leftClickWords), std::string::npos) << saveTip;
        EXPECT_NE(saveTip.find(c.rightClickWords), std::string::npos) << saveTip;
        EXPECT_NE(saveTip.find(".ini"), std::string::npos) << "it says the project file is written";
    }
}

TEST_F(MainDialog, TheEmptyModelNameFollowsTheProjectNameAsItIsTyped)
{
    const std::pair<const char*, std::string_view> cases[] = {
        { "EN", "ExamEmptyModel" },
        { "ES", "ExamModeloVacío"_w1252 },
        { "FR", "ExamModèleVide"_w1252 },
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        COrdalonDlg shown;
        WriteBytes("language.cfg", code);
        shown.open();
        auto* edit = static_cast<QLineEdit*>(shown.control(IDC_PROJECT_NAME));
        edit->selectAll();
        QTest::keyClicks(edit, "Exam");
        EXPECT_EQ(shown.text(IDC_EMPTY_MODEL_NAME), expected);
        EXPECT_EQ(shown.text(IDC_PROJECT_NAME), "Exam");
        EXPECT_EQ(shown.m_settings.m_strProjectName, "Exam");
    }
}

TEST_F(MainDialog, TheCopyControlsFollowTheModeAndTheIndividualizedBox)
{
    start("EN");
    selectTab(1);
    // The order is individualized, anonymous, copy count. Digits mode enables the first two, and
    // the copy count also needs the individualized box to be unchecked: digits with the box
    // checked gives true, true, false.
    const auto enabled = [this] {
        return std::vector<bool> { dialog.isEnabled(IDC_INDIVIDUALIZED), dialog.isEnabled(IDC_ANONYMOUS),
            dialog.isEnabled(IDC_COPY_COUNT) };
    };
    click(IDC_MODE_DIGITS);
    EXPECT_EQ(enabled(), (std::vector<bool> { true, true, true }));
    click(IDC_INDIVIDUALIZED);
    EXPECT_TRUE(dialog.isChecked(IDC_INDIVIDUALIZED));
    EXPECT_EQ(enabled(), (std::vector<bool> { true, true, false }));
    click(IDC_MODE_DIGIT_BOXES);
    EXPECT_EQ(enabled(), (std::vector<bool> { false, false, false }));
    click(IDC_MODE_DIGITS);
    EXPECT_EQ(enabled(), (std::vector<bool> { true, true, false })) << "individualized copies stay checked";
    click(IDC_INDIVIDUALIZED);
    EXPECT_EQ(enabled(), (std::vector<bool> { true, true, true }));
    click(IDC_MODE_NONE);
    EXPECT_EQ(enabled(), (std::vector<bool> { false, false, false }));
    // Digits mode comes first because a click on a disabled box does nothing. The individualized
    // box was unchecked further up, hence the 0 expected for it.
    click(IDC_MODE_DIGITS);
    click(IDC_ANONYMOUS);
    EXPECT_EQ(dialog.m_settings.m_bAnonymous, 1);
    EXPECT_EQ(dialog.m_settings.m_bIndividualized, 0);
}

TEST_F(MainDialog, FormatButtonsSetTheOutputFormat)
{
    start("FR");
    // BMP comes last because it is checked when the dialog opens: placed first, its checks would
    // hold even if the click did nothing.
    constexpr std::pair<int, int> buttons[] = { { IDC_FORMAT_PNG, 4 }, { IDC_FORMAT_JPEG, 1 }, { IDC_FORMAT_TGA, 3 },
        { IDC_FORMAT_TIFF, 2 }, { IDC_FORMAT_BMP, 0 } };
    static_assert(std::size(buttons) == kOutputFormats.size(), "a case for each format of the table");
    for (const auto& [id, format] : buttons) {
        click(id);
        EXPECT_EQ(dialog.m_settings.m_nOutputFormat, format);
        EXPECT_TRUE(dialog.isChecked(id));
    }
}

TEST_F(MainDialog, SaveAndPrintAreEnabledOnlyOnTheVisualizationTab)
{
    start("EN");
    const int order[] = { 2, 1, 2, 0 };
    for (const int tab : order) {
        selectTab(tab);
        EXPECT_EQ(dialog.isEnabled(ui::IDOK), tab == 2) << tab;
        EXPECT_EQ(dialog.isEnabled(IDC_PRINT), tab == 2) << tab;
        EXPECT_EQ(dialog.isVisible(IDC_PREVIEW_SLIDER), tab == 2) << tab;
        EXPECT_FALSE(dialog.isVisible(IDC_CORRECTION_MODEL_NAME)) << "no marks made yet";
        EXPECT_TRUE(dialog.isVisible(ui::IDCANCEL));
    }
    QTest::keyClick(dialog.control(IDC_QUESTION_COUNT), Qt::Key_Return);
    EXPECT_EQ(dialog.endResult(), std::nullopt) << "Enter on the first tab does not save";
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf" }));
}

TEST_F(MainDialog, EnteringTheVisualizationTabDerivesTheNamesAndRendersThePreview)
{
    start("EN");
    selectTab(2);
    EXPECT_EQ(dialog.text(IDC_EMPTY_MODEL_NAME), "MCQEmptyModel");
    EXPECT_EQ(dialog.text(IDC_CORRECTION_MODEL_NAME), "MCQCorrectionModel");
    // This pixel serves as the probe for drawing: black once a sheet is rendered, white while it
    // is still blank.
    EXPECT_EQ(dialog.m_engine.m_pSheet->pixel(40, 20), kBlack) << "the top-left corner mark is drawn";
    EXPECT_EQ(dialog.m_engine.m_pCleanSheet->rgbRows(0, 1024), dialog.m_engine.m_pSheet->rgbRows(0, 1024));
}

TEST_F(MainDialog, SettingsTheSheetCannotHoldAreRefusedOnEnteringTheVisualizationTab)
{
    start("EN");
    // 150 is a valid integer, so the exchange takes it and the range check is what refuses it. A
    // text that is no integer fails earlier and takes the other path, tested by BadInteger.
    dialog.setText(IDC_QUESTION_COUNT, "150");
    selectTab(2);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].text, "The number of questions must be between 2 and 100.");
    EXPECT_EQ(messages.asked()[0].caption, "Error");
    EXPECT_EQ(dialog.currentTab(IDC_TABS), 0) << "back where the value is corrected";
    EXPECT_FALSE(dialog.isEnabled(ui::IDOK));
    EXPECT_EQ(dialog.m_engine.m_pSheet->pixel(40, 20), kWhite) << "nothing was drawn";
}

TEST_F(MainDialog, AnEmptyProjectNameIsRefusedOnEnteringTheVisualizationTabAndAtSave)
{
    start("FR");
    type(IDC_PROJECT_NAME, "");
    selectTab(2);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].text, "Le nom du projet est vide : tapez un nom de projet."_w1252);
    EXPECT_EQ(messages.asked()[0].caption, "Erreur");
    EXPECT_EQ(dialog.currentTab(IDC_TABS), 0);
    EXPECT_FALSE(dialog.isEnabled(ui::IDOK));

    // A valid name lets the dialog enter tab 2, where Save is enabled. Emptying the box from there
    // leaves the refusal to the save, since no tab is entered any more.
    type(IDC_PROJECT_NAME, "QCM");
    selectTab(2);
    dialog.setText(IDC_PROJECT_NAME, "");
    clickOn(dialog, ui::IDOK);
    ASSERT_EQ(messages.asked().size(), 2u);
    EXPECT_EQ(messages.asked()[1].text, messages.asked()[0].text);
    EXPECT_EQ(dialog.endResult(), std::nullopt);
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf" }));
}

// A number box that holds no integer makes the exchange fail with the framework's message, at the
// three moments the settings are taken; the bad text is then undone.
class BadInteger : public MainDialog {
protected:
    // Runs before each test body. Setting the text raises no message by itself, so the one message
    // the tests count comes from a step they take later.
    void SetUp() override
    {
        start("FR");
        dialog.setText(IDC_QUESTION_COUNT, "12a");
    }
    // Counts from the start of the test, as nothing clears the recorder in between, so it fits
    // only where a single message is due in total. It has to return void because ASSERT_EQ returns
    // from the function on failure.
    void expectTheFrameworksMessageOnce()
    {
        ASSERT_EQ(messages.asked().size(), 1u);
        EXPECT_EQ(messages.asked()[0].text, "Tapez un nombre entier.");
        EXPECT_EQ(messages.asked()[0].caption, "Ordalon");
        EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Warning);
    }
};

TEST_F(BadInteger, OnAProjectNameChangeUndoesTheChangeAndTheNumber)
{
    // The keystroke starts an exchange that fails at the question count, so the typed X is not
    // taken. The boxes are then refilled from the settings, which brings back both QCM and 100.
    QTest::keyClicks(dialog.control(IDC_PROJECT_NAME), "X");
    expectTheFrameworksMessageOnce();
    EXPECT_EQ(dialog.text(IDC_PROJECT_NAME), "QCM");
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT), "100");
    EXPECT_EQ(dialog.text(IDC_EMPTY_MODEL_NAME), "QCMModèleVide"_w1252) << "derived from the name as last taken";
}

TEST_F(BadInteger, OnEnteringTheVisualizationTabIsReportedOnceAndThePreviewIsDrawn)
{
    // Unlike 150, which is taken and then refused, 12a does not reach the settings. The count is
    // 100 again, which is in range, so the tab change goes on to draw the sheet.
    selectTab(2);
    expectTheFrameworksMessageOnce();
    EXPECT_EQ(dialog.text(IDC_QUESTION_COUNT), "100");
    EXPECT_EQ(dialog.m_settings.m_nQuestionCount, 100);
    EXPECT_TRUE(dialog.isEnabled(ui::IDOK));
    EXPECT_EQ(dialog.m_engine.m_pSheet->pixel(40, 20), kBlack);
}

TEST_F(BadInteger, AnEmptiedBoxGivesTheFrameworksMessageAlone)
{
    dialog.setText(IDC_QUESTION_COUNT, "");
    selectTab(2);
    expectTheFrameworksMessageOnce();
    click(ui::IDOK);
    EXPECT_EQ(messages.asked().size(), 1u) << "the box holds its last valid number again";
}

// The exchange stops at the question count, before the mode buttons: they show the mode last taken
// again, and the copy controls follow them.
TEST_F(BadInteger, OnEnteringTheVisualizationTabLeavesTheModeAndTheCopyControlsInStep)
{
    selectTab(1);
    click(IDC_MODE_DIGITS);
    // The click enabled the copy controls from the button alone, while the question count still
    // held 12a and no message had come. The mode expected below is the one from opening, not the
    // one clicked.
    ASSERT_TRUE(dialog.isEnabled(IDC_COPY_COUNT));
    selectTab(2);
    expectTheFrameworksMessageOnce();
    EXPECT_TRUE(dialog.isChecked(IDC_MODE_DIGIT_BOXES));
    EXPECT_FALSE(dialog.isChecked(IDC_MODE_DIGITS));
    for (const int id : { IDC_INDIVIDUALIZED, IDC_ANONYMOUS, IDC_COPY_COUNT })
        EXPECT_FALSE(dialog.isEnabled(id)) << id;
}

TEST_F(MainDialog, ATitleTooLongFromAProjectFileIsReportedOncePerTabEntry)
{
    start("FR");
    // 129 is one more than the limit of 128. UpdateData(false) copies the settings to the
    // controls, so the box holds the text without any typing.
    dialog.m_settings.m_strTitle = std::string(129, 'a');
    dialog.UpdateData(false);
    selectTab(2);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].text, "Tapez 128 caractères au maximum."_w1252);
    selectTab(0);
    selectTab(2);
    EXPECT_EQ(messages.asked().size(), 2u);
}

TEST_F(BadInteger, AtSaveStopsTheSaveWithNothingWritten)
{
    // The inherited 12a is put right first, so that entering tab 2 passes in silence. The bad copy
    // count is set only afterwards, which leaves Save as the first to meet it.
    dialog.setText(IDC_QUESTION_COUNT, "100");
    selectTab(2);
    dialog.setText(IDC_COPY_COUNT, "deux");
    click(ui::IDOK);
    expectTheFrameworksMessageOnce();
    EXPECT_EQ(dialog.endResult(), std::nullopt) << "the dialog stays open";
    EXPECT_TRUE(dialog.m_engine.isStarted());
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf" }));
}

TEST_F(MainDialog, QuitEscapeAndTheCloseBoxEndWithoutWritingAnything)
{
    WriteBytes("language.cfg", "FR");
    for (const auto& [way, quit] : kWaysToQuit) {
        SCOPED_TRACE(way);
        COrdalonDlg shown;
        shown.open();
        static_cast<QLineEdit*>(shown.control(IDC_PROJECT_NAME))->setText("Exam");
        // The changed name makes quitting ask for confirmation. The answer has to be set before
        // quit(), because the question comes up inside that call.
        messages.answer(ui::MessageAnswer::Yes);
        quit(shown);
        EXPECT_EQ(shown.endResult(), ui::IDCANCEL);
        EXPECT_FALSE(shown.m_engine.isStarted());
        EXPECT_EQ(shown.m_pToolTip, nullptr);
        EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf" }));
    }
    EXPECT_TRUE(pauses.waits().empty());
}

} // namespace

// The French texts of the translated controls are the template's own, so French leaves every
// label, button and box as the template drew it.
TEST_F(MainDialog, FrenchShowsEveryTextOfTheTemplate)
{
    start("FR");
    const std::initializer_list<ui::ControlKind> labelled { ui::ControlKind::PushButton, ui::ControlKind::DefaultPushButton,
        ui::ControlKind::CheckBox, ui::ControlKind::RadioButton, ui::ControlKind::GroupBox, ui::ControlKind::StaticText };
    for (const ui::ControlTemplate& control : MainDialogTemplate().controls) {
        // Controls without an id cannot be looked up in the dialog, and edit boxes are left out
        // because their text comes from the settings and not from the template.
        if (control.id != ui::kNoId && std::find(labelled.begin(), labelled.end(), control.kind) != labelled.end()) {
            EXPECT_EQ(dialog.text(control.id), control.text) << control.id;
        }
    }
}
