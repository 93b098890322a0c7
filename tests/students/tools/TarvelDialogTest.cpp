/*
 * Plays a user at the Tarvel dialog and checks the labels, the message boxes and the students file
 * that results. The fixture writes language.cfg into the current folder, opens the dialog on a
 * program folder beside it and sends real key and mouse events; a recorder answers the message
 * boxes, so an answer is set before the click that needs it. Modal windows block their caller, so
 * what happens inside them is registered beforehand through whenModalShown. The last tests start a
 * separate saving program to check the lock, a killed run and a full disk across processes.
 */
#include "students/tools/CTarvelApp.h"
#include "students/tools/CTarvelDlg.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/ui/QtText.h"
#include "shared/ProgramVersion.h"
#include "students/res/TarvelResources.h"
#include "shared/languagedialog/CLanguageDlg.h"
#include "shared/languagedialog/LanguageDialogIds.h"
#include "students/res/resource.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/faults/FaultShim.h"
#include "support/ui/FileOpenRecorder.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <unistd.h>

namespace ui {

// Lives in namespace ui so that argument-dependent lookup finds it when vectors of requests are
// compared. It leaves out the button texts and the default answer, which the test of the
// first-save question checks on their own.
bool operator==(const MessageBoxRequest& a, const MessageBoxRequest& b)
{
    return a.text == b.text && a.caption == b.caption && a.icon == b.icon && a.buttons == b.buttons;
}

// GoogleTest finds this through the namespace of its argument and uses it to print a request when
// a comparison fails.
void PrintTo(const MessageBoxRequest& request, std::ostream* out)
{
    *out << "\"" << request.text << "\" / \"" << request.caption << "\" / icon " << static_cast<int>(request.icon);
}

} // namespace ui

namespace {

namespace fs = std::filesystem;

// The three text lists below follow the order of these ids, position by position. A new id needs a
// new text at the same place in each of them.
const int kTranslated[] = { IDC_NEW_STUDENT_LABEL, IDC_NAME_LABEL, IDC_FIRST_NAME_LABEL, IDC_NUMBER_LABEL,
    IDC_STUDENTS_FILE_GROUP, IDC_EXCEL_GROUP, IDC_SAVE, IDC_BROWSE_EXCEL, IDC_CONVERT_ALL, IDC_EDIT_MARKS,
    IDC_NEXT_STUDENT };

const std::vector<std::string> kEnglish { "Enter a new student", "Name", "First name", "Number",
    "Create a new students file", "Convert an Excel file", "Save", "Search...", "Convert all", "Edit a marks file",
    "Next student" };
const std::vector<std::string> kSpanish { "Entrar un estudiante nuevo", "Apellido", "Nombre", std::string("Número"_w1252),
    "Crear un nuevo fichero de estudiantes", "Convertir un fichero Excel", "Grabar", "Buscar...", "Convertir todo",
    "Editar un fichero de notas", "Estudiante siguiente" };
// The ampersand of "&Enregistrer" belongs to the text as the dialog returns it; the English and
// Spanish texts of that button have none.
const std::vector<std::string> kFrench { std::string("Entrez un nouvel étudiant"_w1252), "Nom",
    std::string("Prénom"_w1252), std::string("Numéro"_w1252), std::string("Créer un fichier d'étudiant"_w1252),
    std::string("Convertir un fichier d'étudiants Excel"_w1252), "&Enregistrer", "Chercher le fichier",
    "Tout convertir", "Editer un fichier de notes", "Etudiant suivant" };

ui::MessageBoxRequest errorBox(std::string_view text, std::string_view caption)
{
    return { std::string(text), std::string(caption), ui::MessageIcon::Error, ui::MessageButtons::Ok };
}

// Tarvel started in a fresh current folder, which holds language.cfg, with its program folder
// beside it; message boxes are answered by a recorder.
class TarvelDialog : public ::testing::Test {
protected:
    // The application object comes first because Qt widgets cannot be created without one. The
    // program folder's path comes from m_folder, which as a member is already built when this body
    // runs.
    TarvelDialog()
    {
        ui::test::application();
        registerTarvelResources();
        fs::create_directory(m_programFolder);
    }

    // Sets up the language, then builds and opens a new dialog. No code means no language.cfg, and
    // a file left by an earlier call is removed. A test may call this several times; its files in
    // the program folder stay, so a later start finds the list of the one before.
    CTarvelDlg& start(std::optional<std::string_view> languageCode)
    {
        if (languageCode)
            WriteBytes("language.cfg", *languageCode);
        else
            fs::remove("language.cfg");
        // emplace destroys the previous dialog before it builds the next, so two of them never
        // exist at once within a test.
        m_dialog.emplace(m_programFolder);
        m_dialog->open();
        return *m_dialog;
    }

    // Types as a user does, so that each box applies its own style; characters with no key of
    // their own too.
    void type(int id, std::string_view windows1252) { typeQt(id, ui::toQt(windows1252)); }
    // Any character, also those that Windows-1252 lacks.
    void typeQt(int id, const QString& text)
    {
        // Sends one key press per character, carrying the character as its text and no real key
        // code. That is how a box receives letters such as ễ that no key stands for, and it still
        // applies its own rules, such as capitals. The events are handled before sendEvent
        // returns.
        QWidget* box = m_dialog->control(id);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    void fillForm(std::string_view familyName, std::string_view firstName, std::string_view number)
    {
        type(IDC_NAME, familyName);
        type(IDC_FIRST_NAME, firstName);
        type(IDC_NUMBER, number);
    }
    void click(int id) { QTest::mouseClick(m_dialog->control(id), Qt::LeftButton); }
    // Joins family name, first name and number, so an empty form reads "||". A line of the
    // students file has the opposite order, with the number first.
    std::string form() { return m_dialog->text(IDC_NAME) + "|" + m_dialog->text(IDC_FIRST_NAME) + "|" + m_dialog->text(IDC_NUMBER); }

    ScopedCurrentFolder m_folder;
    const fs::path m_programFolder = m_folder.path() / "Tarvel";
    ui::test::MessageBoxRecorder m_messages;
    // Declared last, so it is destroyed first, while the message recorder and the folders it may
    // still need exist.
    std::optional<CTarvelDlg> m_dialog;
};

} // namespace

TEST_F(TarvelDialog, TranslatesTheElevenTextsButNeitherTheCaptionNorOK)
{
    // A line end after the code is ignored, a missing file means English, and a code other than EN
    // or ES leaves the French texts, whatever its case.
    const struct {
        std::optional<std::string_view> code;
        const std::vector<std::string>& texts;
    } cases[] = {
        { "EN", kEnglish },
        { "ES\r\n", kSpanish },
        { std::nullopt, kEnglish },
        { "FR", kFrench },
        { "fr", kFrench },
        { "DE", kFrench },
    };
    for (const auto& c : cases) {
        const std::string name = c.code ? std::string(*c.code) : "no language file";
        CTarvelDlg& dialog = start(c.code);
        std::vector<std::string> shown;
        for (const int id : kTranslated)
            shown.push_back(dialog.text(id));
        EXPECT_EQ(shown, c.texts) << name;
        EXPECT_EQ(dialog.caption(), "Tarvel") << name;
        // The button that reads OK carries the id IDCANCEL, which is why the tests click that id
        // to finish.
        EXPECT_EQ(dialog.text(ui::IDCANCEL), "&OK") << name;
        // The button to edit marks gets its translated text although it is hidden.
        EXPECT_FALSE(dialog.isVisible(IDC_EDIT_MARKS)) << name;
        EXPECT_EQ(dialog.focusedControl(), IDC_SAVE) << name;
        EXPECT_TRUE(dialog.m_btnOK->hasGlyph()) << name;
    }
}

TEST_F(TarvelDialog, TheWindowCarriesIcon128AndOKAsksForTheButtonColour)
{
    CTarvelDlg& dialog = start("EN");
    const QIcon icon = dialog.window()->windowIcon();
    for (const int size : { 32, 16 }) {
        const QImage expected
            = QImage(QString(":/tarvel/pictures/icon128-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        // A picture missing from the resources loads as a null image. Stopping here tells that
        // apart from a wrong icon. Both sides are converted to ARGB32 because images of different
        // formats do not compare equal.
        ASSERT_FALSE(expected.isNull()) << size;
        EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32), expected) << size;
    }
    EXPECT_EQ(dialog.controlColours(dialog.control(ui::IDCANCEL)).background, QColor(212, 208, 200));
    EXPECT_NE(dialog.controlColours(dialog.control(IDC_SAVE)).background, QColor(212, 208, 200))
        << "the other controls keep the dialog's colours";
}

TEST_F(TarvelDialog, AnUnknownCodeKeepsTheFrenchLabelsButSpeaksAndNamesTheFileInSpanish)
{
    // The labels and the messages choose their language separately. With "DE" the labels stay
    // French while the messages and the file name fall back to Spanish.
    CTarvelDlg& dialog = start("DE");
    type(IDC_NAME, "DUPONT");
    click(IDC_SAVE);
    EXPECT_EQ(m_messages.asked(), std::vector { errorBox("Falta uno de los datos", "Error") });
    type(IDC_FIRST_NAME, "Jean");
    type(IDC_NUMBER, "1");
    click(IDC_SAVE);
    click(ui::IDCANCEL);
    // The dialog ends with IDOK even though the button pressed has the id IDCANCEL.
    EXPECT_EQ(dialog.endResult(), ui::IDOK);
    EXPECT_EQ(ReadBytes(m_programFolder / "estudiantes.txt"), "1\tJean\tDUPONT\r\n\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_programFolder), {}), 1);
}

TEST_F(TarvelDialog, EnterSavesTheFormAndTheFamilyNameGoesInCapitals)
{
    CTarvelDlg& dialog = start("FR");
    fillForm("dupont", "Jean", "20240001");
    // Return in the number box and the keypad's Enter in the name box must both act as the save
    // button, whichever box has the focus.
    QTest::keyClick(dialog.control(IDC_NUMBER), Qt::Key_Return);
    EXPECT_EQ(form(), "||") << "the form is cleared once saved";
    // Only the family name goes in capitals, accents included: ü (FC) becomes Ü (DC), while the
    // first name keeps its small é (E9).
    fillForm("müller"_w1252, "élodie"_w1252, "20240002");
    QTest::keyClick(dialog.control(IDC_NAME), Qt::Key_Enter, Qt::KeypadModifier);
    click(ui::IDCANCEL);
    EXPECT_EQ(ReadBytes(m_programFolder / "étudiants.txt"),
        "20240001\tJean\tDUPONT\r\n20240002\t\xE9lodie\tM\xDCLLER\r\n\r\n");
    EXPECT_TRUE(m_messages.asked().empty());
}

TEST_F(TarvelDialog, TheApplicationRunsTheDialogAndWritesTheStudentsFileBesideTheProgram)
{
    WriteBytes("language.cfg", "EN");
    const fs::path besideTheProgram = filenames::programFolder() / "students.txt";
    // This test works in the real program folder, which outlasts the test. A list left there would
    // bring up the question at the first save, so the file is removed before and after.
    fs::remove(besideTheProgram);
    std::string caption;
    // Registered before InitInstance, which does not return until the dialog closes. The lambda
    // runs during that call, so its references to local variables stay valid.
    ui::test::whenModalShown([&](QWidget* modal) {
        ui::Dialog& dialog = *ui::Dialog::owning(modal);
        caption = dialog.caption();
        QTest::keyClicks(dialog.control(IDC_NAME), "dupont");
        QTest::keyClicks(dialog.control(IDC_FIRST_NAME), "Jean");
        QTest::keyClicks(dialog.control(IDC_NUMBER), "20240001");
        QTest::mouseClick(dialog.control(IDC_SAVE), Qt::LeftButton);
        QTest::mouseClick(dialog.control(ui::IDCANCEL), Qt::LeftButton);
    });

    EXPECT_FALSE(CTarvelApp().InitInstance()) << "the application ends with its dialog";

    EXPECT_EQ(caption, "Tarvel");
    EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(212, 208, 200));
    EXPECT_EQ(ReadBytes(besideTheProgram), "20240001\tJean\tDUPONT\r\n\r\n");
    EXPECT_FALSE(fs::exists("students.txt")) << "the current folder plays no part";
    EXPECT_TRUE(m_messages.asked().empty());
    fs::remove(besideTheProgram);
}

TEST_F(TarvelDialog, ThreeStudentsThenCloseThroughTheModalRun)
{
    // Only built here, not opened: DoModal creates the window itself, and the helpers called from
    // the lambda reach it through m_dialog.
    m_dialog.emplace(m_programFolder);
    WriteBytes("language.cfg", "EN");
    ui::test::whenModalShown([&](QWidget*) {
        fillForm("DUPONT", "Jean", "20240001");
        click(IDC_SAVE);
        fillForm("MARTIN", "Anne", "20240002");
        click(IDC_SAVE);
        fillForm("DURAND", "Luc", "20240003");
        click(IDC_SAVE);
        click(ui::IDCANCEL);
    });
    EXPECT_EQ(m_dialog->DoModal(), ui::IDOK);
    EXPECT_FALSE(m_dialog->hasWindow());
    // DoModal has already taken the window down, so this second request has to change nothing. If
    // closing were repeated, the file would end in two empty lines.
    m_dialog->DestroyWindow();
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"),
        "20240001\tJean\tDUPONT\r\n20240002\tAnne\tMARTIN\r\n20240003\tLuc\tDURAND\r\n\r\n")
        << "one final empty line, however often the closing step ran";
}

TEST_F(TarvelDialog, OKEscapeAndTheCloseBoxEachEndTheFile)
{
    const struct {
        const char* way;
        std::function<void(CTarvelDlg&)> close;
    } cases[] = {
        { "OK", [this](CTarvelDlg&) { click(ui::IDCANCEL); } },
        { "Escape", [](CTarvelDlg& dialog) { QTest::keyClick(dialog.control(IDC_FIRST_NAME), Qt::Key_Escape); } },
        { "close box", [](CTarvelDlg& dialog) { dialog.window()->close(); } },
    };
    for (const auto& c : cases) {
        CTarvelDlg& dialog = start("EN");
        fillForm("DUPONT", "Jean", "7");
        // The three passes share one program folder, so from the second on there is an earlier
        // list and the save asks. No starts a new list, which is why each pass expects the same
        // single line.
        if (fs::exists(m_programFolder / "students.txt"))
            m_messages.answer(ui::MessageAnswer::No);
        click(IDC_SAVE);
        c.close(dialog);
        EXPECT_EQ(dialog.endResult(), ui::IDOK) << c.way;
        EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), "7\tJean\tDUPONT\r\n\r\n") << c.way;
    }
}

TEST_F(TarvelDialog, ClosingWithoutAnySaveLeavesTheStudentsFileAlone)
{
    WriteBytes(m_programFolder / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    CTarvelDlg& dialog = start("EN");
    type(IDC_NAME, "TYPED BUT NOT SAVED");
    // Leaving the dialog must not save what stands in the form, and neither this close nor the two
    // DestroyWindow calls may append an empty line to a list this run never wrote to.
    click(ui::IDCANCEL);
    dialog.DestroyWindow();
    dialog.DestroyWindow();
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
}

TEST_F(TarvelDialog, EnterOnTheEmptyFormKeepsYesterdaysListAndARefusedEntryKeepsTheForm)
{
    WriteBytes(m_programFolder / "students.txt", "1\tOld\tENTRY\r\n\r\n");
    CTarvelDlg& dialog = start("EN");
    // Enter on an empty form counts as a save with data missing. It gives the first of the two
    // messages and must leave the earlier list alone.
    QTest::keyClick(dialog.control(IDC_NAME), Qt::Key_Return);
    type(IDC_NAME, "DUPONT");
    type(IDC_NUMBER, "20240001");
    click(IDC_SAVE);
    EXPECT_EQ(m_messages.asked(), (std::vector { errorBox("A data is missing", "Error"), errorBox("A data is missing", "Error") }));
    EXPECT_EQ(form(), "DUPONT||20240001") << "the teacher only adds the first name";
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), "1\tOld\tENTRY\r\n\r\n");
    EXPECT_FALSE(fs::exists(m_programFolder / "students.txt.bak"));

    type(IDC_FIRST_NAME, "Jean");
    // No means a new list. The answer is set only now because the two refused entries never got as
    // far as the question.
    m_messages.answer(ui::MessageAnswer::No);
    click(IDC_SAVE);
    EXPECT_EQ(form(), "||");
    click(ui::IDCANCEL);
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), "20240001\tJean\tDUPONT\r\n\r\n");
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt.bak"), "1\tOld\tENTRY\r\n\r\n");
}

// Names from elsewhere, typed into the form or read from a workbook, lose only what Windows-1252
// cannot write: a letter outside it is its base letter, and the family name goes in capitals.
TEST_F(TarvelDialog, LettersOutsideWindows1252AreWrittenAsTheirBaseLetterFromTheFormAndTheWorkbook)
{
    // For Dvořák, ř has no place in Windows-1252 and becomes R, while á does and becomes Á, byte
    // C1. So the line holds "DVOR\xC1K", and Antonín keeps its í as ED.
    const struct {
        const char* familyName;
        const char* firstName;
        const char* line;
    } names[] = {
        { "Nguyễn", "Anh", "1\tAnh\tNGUYEN" },
        { "Wałęsa", "Łukasz", "2\tLukasz\tWALESA" },
        { "Dvořák", "Antonín", "3\tAnton\xEDn\tDVOR\xC1K" },
        { "Popescu", "Ştefan", "4\tStefan\tPOPESCU" },
        { "Đorđević", "Đorđe", "5\tDorde\tDORDEVIC" },
    };
    std::string expected;
    for (const auto& name : names)
        expected += std::string(name.line) + "\r\n";
    expected += "\r\n";

    start("FR");
    for (std::size_t i = 0; i < std::size(names); ++i) {
        typeQt(IDC_NAME, QString::fromUtf8(names[i].familyName));
        typeQt(IDC_FIRST_NAME, QString::fromUtf8(names[i].firstName));
        // The numbers run from 1, matching the digit that begins the expected line of the same
        // row.
        type(IDC_NUMBER, std::to_string(i + 1));
        click(IDC_SAVE);
    }
    click(ui::IDCANCEL);
    EXPECT_EQ(ReadBytes(m_programFolder / "étudiants.txt"), expected) << "typed";

    ui::test::FileOpenRecorder fileOpen;
    start("FR");
    fileOpen.choose(TEST_DATA_DIR "/accented_names.xls");
    click(IDC_BROWSE_EXCEL);
    // The typed list from the first half is still on disk, so the first save of the conversion
    // asks. No replaces it, and the same expected text then proves what the workbook gave; Yes
    // would hold the five names twice.
    m_messages.answer(ui::MessageAnswer::No);
    click(IDC_CONVERT_ALL);
    click(ui::IDCANCEL);
    EXPECT_EQ(ReadBytes(m_programFolder / "étudiants.txt"), expected) << "from the workbook, headers \"Prénom\" and \"Numéro\"";
}

TEST_F(TarvelDialog, AProgramFolderThatRefusesTheFileKeepsTheFormAndTheNextSaveTriesAgain)
{
    // Removes the folder the fixture created, still empty at this point. The dialog must open
    // without complaint and report the trouble only when a student is saved.
    fs::remove(m_programFolder);
    start("FR");
    fillForm("DUPONT", "Jean", "20240001");
    click(IDC_SAVE);
    const std::string path = filenames::windows1252Name(m_programFolder / "étudiants.txt");
    EXPECT_EQ(m_messages.asked(),
        std::vector { errorBox(std::string("Impossible de créer le fichier des étudiants \""_w1252) + path
                + std::string("\". L'étudiant n'a pas été enregistré."_w1252),
            "Erreur") });
    EXPECT_EQ(form(), "DUPONT|Jean|20240001") << "nothing typed is lost";

    fs::create_directory(m_programFolder);
    // The same click now succeeds from the form that was kept, with nothing typed again; the count
    // at the end shows that it raised no further message.
    click(IDC_SAVE);
    EXPECT_EQ(form(), "||");
    click(ui::IDCANCEL);
    EXPECT_EQ(ReadBytes(m_programFolder / "étudiants.txt"), "20240001\tJean\tDUPONT\r\n\r\n");
    EXPECT_EQ(m_messages.asked().size(), 1u);
}

TEST_F(TarvelDialog, TheAboutEntryOfTheSystemMenuOpensTheAboutBox)
{
    CTarvelDlg& dialog = start("EN");
    ASSERT_NE(dialog.systemMenu(), nullptr);
    const QList<QAction*> entries = dialog.systemMenu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0]->isSeparator());
    EXPECT_EQ(entries[1]->text(), "&Language...");
    EXPECT_EQ(entries[2]->text(), "&A propos de Tarvel...") << "not translated";

    QStringList texts;
    bool iconShown = false;
    ui::test::whenModalShown([&](QWidget* about) {
        EXPECT_EQ(about->windowTitle(), "About Tarvel");
        // The label with a picture is the icon and those without are lines of text. The texts and
        // the flag are checked after the box has closed, which also fails the test if the box
        // never appeared.
        for (const QLabel* label : about->findChildren<QLabel*>()) {
            if (label->pixmap().isNull())
                texts << label->text();
            else
                iconShown = label->pixmap().size() == QSize(32, 32);
        }
        QTest::keyClick(about->findChild<QPushButton*>(), Qt::Key_Return);
    });
    // Blocks until the About box is closed, so the lambda that reads it and presses Return is
    // registered first.
    entries[2]->trigger();
    EXPECT_TRUE(iconShown);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Tarvel version 2.01");
    EXPECT_FALSE(texts[1].isEmpty());
    EXPECT_EQ(texts[2], QString("Version ") + kProgramVersion) << "the package's version, beside the old text";
    // The end result stays empty as long as the main dialog runs; closing the About box must not
    // set it.
    EXPECT_FALSE(dialog.endResult()) << "the main dialog stays open";
}

// Tarvel opens the language dialog that Ordalon asks with at its first start; the file is the one
// both programs read.
TEST_F(TarvelDialog, TheLanguageEntryOfTheSystemMenuWritesTheLanguageForTheNextStart)
{
    CTarvelDlg& dialog = start("EN");
    QAction* entry = dialog.systemMenu()->actions()[1];
    ASSERT_EQ(entry->text(), "&Language...");
    // Starts as false and is set only inside the language dialog, so the later check also proves
    // that the dialog was shown.
    bool englishChecked = false;
    ui::test::whenModalShown([&](QWidget* modal) {
        auto* language = static_cast<CLanguageDlg*>(ui::Dialog::owning(modal));
        ASSERT_NE(language, nullptr);
        englishChecked = language->isChecked(IDC_ENGLISH);
        // The click goes near the upper left corner of the control, at 6,5, and not to its centre,
        // which mouseClick would take by default.
        QTest::mouseClick(language->control(IDC_SPANISH), Qt::LeftButton, {}, QPoint(6, 5));
        QTest::mouseClick(language->control(ui::IDOK), Qt::LeftButton);
    });
    entry->trigger();
    EXPECT_TRUE(englishChecked);
    EXPECT_EQ(ReadBytes("language.cfg"), "ES");
    ASSERT_EQ(m_messages.asked().size(), 1u);
    // The confirmation already speaks the newly chosen language, while the labels of the open
    // dialog stay English until the next start.
    EXPECT_EQ(m_messages.asked()[0].text, "Ordalon y Tarvel hablarán español a partir de su próximo inicio."_w1252);
    EXPECT_EQ(m_messages.asked()[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(dialog.text(IDC_SAVE), "Save") << "this run keeps its language";
    click(ui::IDCANCEL);
    m_dialog.reset();

    // Built by hand instead of through start, which would overwrite the language.cfg that the
    // language dialog has just written.
    m_dialog.emplace(m_programFolder);
    m_dialog->open();
    EXPECT_EQ(m_dialog->text(IDC_SAVE), "Grabar");
}

TEST_F(TarvelDialog, AWorkbookChosenInTheFileOpenDialogIsConvertedIntoTheStudentsFile)
{
    ui::test::FileOpenRecorder fileOpen;
    CTarvelDlg& dialog = start("FR");
    type(IDC_FIRST_NAME, "Anne");
    // Cancelling must leave both the typed first name and the empty path box alone. The request is
    // recorded all the same, so the later one is number two, at index 1.
    fileOpen.cancel();
    click(IDC_BROWSE_EXCEL);
    EXPECT_EQ(form(), "|Anne|") << "a cancelled choice changes nothing";
    EXPECT_EQ(dialog.text(IDC_EXCEL_PATH), "");

    const std::string workbook = TEST_DATA_DIR "/french.xls";
    fileOpen.choose(workbook);
    click(IDC_BROWSE_EXCEL);
    ASSERT_EQ(fileOpen.asked().size(), 2u);
    EXPECT_EQ(fileOpen.asked()[1].filter,
        "Class Lists (*.xls *.xlsx *.ods *.csv)|*.xls;*.xlsx;*.ods;*.csv|Excel Files (*.xls)|*.xls|"
        "Excel Workbooks (*.xlsx)|*.xlsx|OpenDocument Spreadsheets (*.ods)|*.ods|CSV Files (*.csv)|*.csv||");
    EXPECT_EQ(fileOpen.asked()[1].flags, ui::fileOpen::FileMustExist | ui::fileOpen::PathMustExist | ui::fileOpen::HideReadOnly);
    EXPECT_EQ(fileOpen.asked()[1].initialFolder, filenames::windows1252Name(m_folder.path())) << "the current folder";
    EXPECT_EQ(fileOpen.asked()[1].owner, dialog.window());
    EXPECT_EQ(dialog.text(IDC_EXCEL_PATH), workbook);
    // Choosing the workbook puts its first student into the form, replacing the "Anne" typed
    // before. Nothing has been saved yet.
    EXPECT_EQ(form(), "DUPONT|Jean|20240001") << "the first student, the family name in capitals";

    // Saves the student in the form and then the remaining ones. The program folder holds no list,
    // so no question comes up and the message about the end is the only one.
    click(IDC_CONVERT_ALL);
    EXPECT_EQ(m_messages.asked().size(), 1u);
    EXPECT_EQ(m_messages.asked().back().text, "Il n'y a plus d'étudiants. Cliquez sur OK pour sauvegarder et quitter"_w1252);
    EXPECT_EQ(m_messages.asked().back().caption, "Fin");
    EXPECT_EQ(dialog.m_conversion.m_nRow, 4);
    // Asking for another student past the end repeats the message and writes nothing: the file
    // below still has exactly three lines.
    click(IDC_NEXT_STUDENT);
    EXPECT_EQ(m_messages.asked().size(), 2u) << "the end is told again";
    click(ui::IDCANCEL);
    EXPECT_EQ(ReadBytes(m_programFolder / "étudiants.txt"),
        "20240001\tJean\tDUPONT\r\n20240002\t\xC9lodie\tMARTIN\r\n20240003\tLuc\tDURAND\r\n\r\n");
}

// Started again to add a late student, Tarvel asks at the first save; adding is the first button.
TEST_F(TarvelDialog, TheFirstSaveAsksWhetherToAddToTheEarlierListOrStartANewOne)
{
    const struct {
        const char* code;
        const char* fileName;
        std::vector<std::string> buttons;
    } cases[] = {
        { "FR", "étudiants.txt", { "Ajouter", "Nouvelle liste", "Annuler" } },
        { "EN", "students.txt", { "Add", "New list", "Cancel" } },
        { "ES", "estudiantes.txt", { std::string("Añadir"_w1252), "Lista nueva", "Cancelar" } },
    };
    // Each language has its own file name, so an earlier pass cannot disturb a later one although
    // they share the folder.
    for (const auto& c : cases) {
        WriteBytes(m_programFolder / c.fileName, "1\tOld\tENTRY\r\n\r\n");
        start(c.code);
        fillForm("DUPONT", "Jean", "7");
        m_messages.answer(ui::MessageAnswer::Yes);
        click(IDC_SAVE);
        fillForm("MARTIN", "Anne", "8");
        click(IDC_SAVE);
        click(ui::IDCANCEL);
        // Two students were saved but only one question was asked: the answer given at the first
        // save holds for the rest of the run.
        ASSERT_EQ(m_messages.asked().size(), 1u) << c.code;
        const ui::MessageBoxRequest& question = m_messages.asked().front();
        EXPECT_NE(question.text.find(filenames::windows1252Name(m_programFolder / c.fileName)), std::string::npos) << c.code;
        EXPECT_EQ(question.caption, "Tarvel");
        EXPECT_EQ(question.buttons, ui::MessageButtons::YesNoCancel);
        EXPECT_EQ(question.buttonTexts, c.buttons) << c.code;
        EXPECT_EQ(question.defaultAnswer, ui::MessageAnswer::Yes) << "adding is the default";
        EXPECT_EQ(ReadBytes(m_programFolder / c.fileName), "1\tOld\tENTRY\r\n7\tJean\tDUPONT\r\n8\tAnne\tMARTIN\r\n\r\n") << c.code;
        // Adding loses nothing of the old list, so no backup is made; only a new list needs one.
        EXPECT_FALSE(fs::exists(m_programFolder / (std::string(c.fileName) + ".bak"))) << c.code;
        // The recorder outlives the dialogs of the single passes, so it is emptied for the next
        // count to start at zero.
        m_messages.clear();
    }
}

// A second Tarvel is a process of its own: while this one runs, it says so and saves nothing; once
// this one has ended, or died, the next one saves.
TEST_F(TarvelDialog, ASecondTarvelOnTheSameFolderSaysSoAndSavesNothing)
{
    // Builds a shell command for a program that saves one student, given as family name, first
    // name and number. It inherits the current folder, so it reads the same language.cfg, and its
    // error output goes to second.txt for the checks below.
    const std::string second = std::string("'" TARVEL_SAVE_STUDENTS "' --add '") + m_programFolder.string()
        + "' 'MARTIN' 'Anne' '8' 2>second.txt";
    start("EN");
    fillForm("DUPONT", "Jean", "7");
    click(IDC_SAVE);
    EXPECT_NE(std::system(second.c_str()), 0);
    const std::string said = ReadBytes("second.txt");
    EXPECT_NE(said.find("message: Tarvel is already open on the students file \"" + (m_programFolder / "students.txt").string()
                  + "\". Finish the entry in the other Tarvel window: this one saves no student.\n"),
        std::string::npos)
        << said;
    click(ui::IDCANCEL);
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), "7\tJean\tDUPONT\r\n\r\n");

    // The very same command works once the dialog has closed, so the refusal came from the lock
    // alone. It adds Anne after dropping the old final empty line.
    EXPECT_EQ(std::system(second.c_str()), 0) << ReadBytes("second.txt");
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), "7\tJean\tDUPONT\r\n8\tAnne\tMARTIN\r\n\r\n");

    // Killed as it copies the list to start a new one, so while it holds the lock.
    const std::string killed = faultEnvironment("students.txt.bak", 0, FaultAction::Kill) + " '" TARVEL_SAVE_STUDENTS
        "' --new-list '" + m_programFolder.string() + "' 'DURAND' 'Luc' '9' 2>/dev/null";
    EXPECT_NE(std::system(killed.c_str()), 0);
    start("EN");
    fillForm("DURAND", "Luc", "9");
    m_messages.answer(ui::MessageAnswer::Yes);
    click(IDC_SAVE);
    click(ui::IDCANCEL);
    // A lock left behind by the killed process would have added a message of its own here. The
    // list still has both students because the kill came before it was emptied.
    EXPECT_EQ(m_messages.asked().size(), 1u) << "the question alone: the killed Tarvel's lock went with it";
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), "7\tJean\tDUPONT\r\n8\tAnne\tMARTIN\r\n9\tLuc\tDURAND\r\n\r\n");
}

// A class list of about 12.8 KB, as big as the one a full disk once cut short.
std::string LongClassList()
{
    // A line is 8 + 1 + 6 + 1 + 14 + 2 = 32 bytes, é being one byte in Windows-1252. The loop
    // stops at 401 lines, 12,832 bytes, and the final empty line makes 12,834. Both full-disk
    // tests rely on this size.
    std::string list;
    for (int number = 1; list.size() < 12'824; ++number)
        list += std::to_string(20240000 + number) + std::string("\tPrénom\tNOM DE FAMILLE\r\n"_w1252);
    return list + "\r\n";
}

// A full disk as a new list copies the old one leaves both files as they were: the copy is made
// beside the backup and takes its place only whole.
TEST_F(TarvelDialog, ABackupCutShortByAFullDiskLeavesTheOlderBackupAndTheList)
{
    WriteBytes("language.cfg", "EN");
    const std::string list = LongClassList();
    WriteBytes(m_programFolder / "students.txt", list);
    WriteBytes(m_programFolder / "students.txt.bak", "an older backup");

    const std::string save = faultEnvironment("students.txt.bak", 12'288, FaultAction::FullDisk) + " '" TARVEL_SAVE_STUDENTS
        "' --new-list '" + m_programFolder.string() + "' 'MARTIN' 'Anne' '8' 2>said.txt";
    // The limit of 12,288 lies below the list's 12,834 bytes, so the copy fails near its end. The
    // faults are set through the environment of the command, which is why the save runs as a
    // separate process and leaves the test itself unaffected.
    EXPECT_NE(std::system(save.c_str()), 0);

    const std::string said = ReadBytes("said.txt");
    EXPECT_NE(said.find("message: Unable to keep a copy of the earlier students file as \"" + (m_programFolder / "students.txt.bak").string()
                  + "\". The file was not emptied and the student was not saved."),
        std::string::npos)
        << said;
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt.bak"), "an older backup");
    EXPECT_EQ(ReadBytes(m_programFolder / "students.txt"), list);
    // Two entries are the list and the older backup. An unfinished copy or a leftover lock file
    // would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_programFolder), {}), 2) << "no part of the copy is left";
}

// The same on a real full disk: a tmpfs of seven pages in a mount namespace of its own holds the list
// (four pages) and the older backup (one), so that the copy finds two pages free, three had the old
// backup been emptied first.
TEST_F(TarvelDialog, ABackupOnARealFullDiskLeavesTheOlderBackup)
{
    // Mounting needs the rights of root. Root only needs a mount namespace of its own; another
    // user also gets -r, which maps that user to root in a new user namespace.
    const std::string unshare = ::geteuid() == 0 ? "unshare -m " : "unshare -rm ";
    // Tries the same command with nothing to do, so a system that forbids it skips the test
    // instead of failing it.
    if (std::system((unshare + "true 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "this system lets this user mount no file system of its own";
    WriteBytes("language.cfg", "EN");
    WriteBytes("list.txt", LongClassList());
    fs::create_directory("full");
    // The script is passed to sh in single quotes and so must not contain any itself; its
    // variables are expanded by that inner shell. The status of the save is echoed, since the
    // commands after it would hide it. The plain echo after cat ends the line that the backup
    // leaves open.
    const std::string script = "folder=\"$PWD/full\"; mount -t tmpfs -o size=28k none \"$folder\" && cp list.txt \"$folder/students.txt\" "
                               "&& printf \"an older backup\" >\"$folder/students.txt.bak\" "
                               "&& \"$0\" --new-list \"$folder\" MARTIN Anne 8 2>/dev/null; echo \"status $?\"; "
                               "cat \"$folder/students.txt.bak\"; echo; cmp -s list.txt \"$folder/students.txt\" && echo \"list kept\"; "
                               "ls -A \"$folder\"";
    // The program's path follows the script and becomes its $0. The outer shell writes listing.txt
    // to the current folder, outside the full disk, and the mount disappears with its namespace,
    // so there is nothing to unmount.
    const std::string command = unshare + "sh -c '" + script + "' '" TARVEL_SAVE_STUDENTS "' >listing.txt";
    // Zero says only that the script reached its last command, ls. Whether the save failed is read
    // from "status 1" in the listing, where ls -A would also show a hidden leftover of the copy.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadBytes("listing.txt"), "status 1\nan older backup\nlist kept\nstudents.txt\nstudents.txt.bak\n");
}
