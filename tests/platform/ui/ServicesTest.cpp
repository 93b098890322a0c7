/*
 * Checks the services through which a program asks the user for something or waits, with recorders
 * answering in the user's place, and also the resource registry, the file filters and Qt's
 * translations. A test creates its recorder before the first call, queues answers in the order in
 * which the calls will take them, and afterwards reads back what was asked. Choosing a file
 * changes the current folder of the whole process, so tests that touch files work under a
 * ScopedCurrentFolder.
 */
#include "UiTest.h"

#include "platform/text/FileNames.h"
#include "platform/ui/ApplicationLook.h"
#include "platform/ui/FileOpenService.h"
#include "platform/ui/PauseService.h"
#include "platform/ui/PrintService.h"
#include "platform/ui/Resources.h"
#include "shared/QtTranslations.h"
#include "support/CurrentFolder.h"
#include "support/ui/FileOpenRecorder.h"
#include "support/ui/MessageBoxRecorder.h"
#include "support/ui/PauseRecorder.h"
#include "support/ui/PrintRecorder.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <gtest/gtest-spi.h>

using namespace ui;

namespace {

TEST_F(UiTest, MessageBoxesAreRecordedAndAnsweredFromTheQueue)
{
    test::MessageBoxRecorder messages;
    // Becomes the caption of messageBoxWithProgramTitle, which takes no caption of its own; see
    // the second recorded entry.
    ApplicationLook::setProgramTitle("Tarvel");
    messages.answer(MessageAnswer::Yes);
    EXPECT_EQ(messageBox("Quitter ?", "Question", MessageIcon::Information, MessageButtons::YesNo), MessageAnswer::Yes);
    EXPECT_EQ(messageBoxWithProgramTitle("Impossible d'ouvrir le fichier"), MessageAnswer::Ok) << "OK-only boxes need no answer";
    ASSERT_EQ(messages.asked().size(), 2u);
    EXPECT_EQ(messages.asked()[0].caption, "Question");
    EXPECT_EQ(messages.asked()[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.asked()[1].caption, "Tarvel");
    // The single queued answer is used up and this box offers a choice, so the recorder itself
    // reports a test failure. The macro catches that failure and passes only if its message
    // contains the given words. It comes after the checks on asked(), whose size is expected to be
    // 2.
    EXPECT_NONFATAL_FAILURE(messageBox("Encore ?", "", MessageIcon::None, MessageButtons::OkCancel), "no answer queued");
}

TEST_F(UiTest, AChosenFileMakesItsFolderTheCurrentFolder)
{
    ScopedCurrentFolder folder;
    // Names travel through the services as Windows-1252 strings: nativePath turns one into a path
    // for the file system and windows1252Name goes the other way. The accent in the folder name
    // makes a missed conversion show.
    const auto projects = folder.path() / filenames::nativePath("Modèles"_w1252);
    std::filesystem::create_directory(projects);
    const std::string chosen = filenames::windows1252Name(projects / "Exam.ini");
    test::FileOpenRecorder files;
    // The first request takes this file and the second takes the cancel, which comes back as
    // nullopt.
    files.choose(chosen);
    files.cancel();

    const FileOpenRequest request { nullptr, "Projets - Proyectos - Projects (*.ini)|*.ini||", ".ini", "/opt/ordalon/ordalon",
        fileOpen::FileMustExist | fileOpen::HideReadOnly };
    EXPECT_EQ(chooseFileToOpen(request), chosen);
    EXPECT_EQ(std::filesystem::current_path(), projects);
    EXPECT_EQ(chooseFileToOpen(request), std::nullopt);
    EXPECT_EQ(std::filesystem::current_path(), projects) << "a cancel leaves the current folder";
    ASSERT_EQ(files.asked().size(), 2u);
    EXPECT_EQ(files.asked()[0].filter, request.filter);
    EXPECT_EQ(files.asked()[0].defaultExtension, ".ini");
    EXPECT_EQ(files.asked()[0].flags, request.flags);
}

TEST(FileOpenFilters, TurnIntoQtNameFilters)
{
    EXPECT_EQ(FileOpenService::nameFilters("Projets - Proyectos - Projects (*.ini)|*.ini||"),
        QStringList { "Projets - Proyectos - Projects (*.ini)" });
    // A filter is a list of label and pattern pairs closed by a double bar. The pattern goes in
    // brackets after the label, with semicolons turned into spaces. The extra parentheses are
    // needed because braces do not stop the preprocessor from splitting a macro argument at the
    // comma.
    EXPECT_EQ(FileOpenService::nameFilters("Excel Files|*.xls|Tous|*.*||"), (QStringList { "Excel Files (*.xls)", "Tous (*.*)" }));
    EXPECT_EQ(FileOpenService::nameFilters("Images|*.bmp;*.png||"), QStringList { "Images (*.bmp *.png)" });
    // A label that already shows its pattern does not get it twice: the bracketed part is replaced
    // by the one in Qt's form.
    EXPECT_EQ(FileOpenService::nameFilters("HTML Files (*.htm;*.html)|*.htm;*.html||"), QStringList { "HTML Files (*.htm *.html)" });
}

TEST_F(UiTest, ThePrintRecorderHandsOutAPrinterThatWritesAPdf)
{
    ScopedCurrentFolder folder;
    test::PrintRecorder printers;
    printers.printTo(folder.path() / "page.pdf", 300);
    printers.cancel();
    TestDialog owner;
    owner.open();
    {
        // The inner block matters: painter is destroyed before printer, and both are gone before
        // the file size is read, so the PDF has been finished by then.
        std::unique_ptr<QPrinter> printer = choosePrinter(owner.window());
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->resolution(), 300);
        QPainter painter(printer.get());
        painter.fillRect(QRect(0, 0, 100, 100), Qt::black);
    }
    EXPECT_GT(std::filesystem::file_size(folder.path() / "page.pdf"), 0u);
    EXPECT_EQ(choosePrinter(owner.window()), nullptr);
    // The cancelled request is recorded too, so the owner appears twice.
    EXPECT_EQ(printers.asked(), (std::vector<QWidget*> { owner.window(), owner.window() }));
}

TEST_F(UiTest, PausesAreKeptNotWaited)
{
    // With the recorder in place the lengths are stored in call order, and the test does not have
    // to sleep for them.
    test::PauseRecorder pauses;
    pause(100);
    pause(5);
    EXPECT_EQ(pauses.waits(), (std::vector<int> { 100, 5 }));
}

TEST_F(UiTest, ResourcesLoadByIdAndAMissingOneFailsLoudly)
{
    ScopedCurrentFolder folder;
    QImage flag(45, 22, QImage::Format_RGB32);
    flag.fill(QColor(0, 85, 164));
    // The relative name resolves against the current folder, both here and when the resources are
    // added, so the folder guard has to come first. A bitmap file is lossless, which lets the
    // pixel check below ask for the exact colour.
    ASSERT_TRUE(flag.save("flag.bmp"));
    Resources::addBitmap(137, "flag.bmp");
    Resources::addIcon(128, { "flag.bmp" });
    Resources::addString(101, "&A propos de Tarvel..."_w1252);
    EXPECT_EQ(Resources::bitmap(137).size(), QSize(45, 22));
    EXPECT_EQ(Resources::bitmap(137).pixelColor(3, 3), QColor(0, 85, 164));
    EXPECT_FALSE(Resources::icon(128).isNull());
    EXPECT_EQ(Resources::string(101), "&A propos de Tarvel..."_w1252);
    EXPECT_THROW(Resources::bitmap(4711), std::logic_error);
    EXPECT_THROW(Resources::icon(4711), std::logic_error);
    EXPECT_THROW(Resources::string(4711), std::logic_error);
    // A missing file is reported when it is registered, not when the bitmap is first asked for.
    EXPECT_THROW(Resources::addBitmap(138, "absent.bmp"), std::logic_error);
}

// The words of Qt's own file-open and print dialogs, in the language of the program.
TEST_F(UiTest, QtsOwnDialogsSpeakTheUsersLanguage)
{
    struct Case {
        const char* code;
        const char* lookIn;
        const char* print;
    };
    // The order counts: EN follows ES, so it passes only if the Spanish words no longer apply. DE
    // stands for a language without translations here, for which the English source text is
    // expected.
    for (const Case c : { Case { "FR", "Voir dans :", "Imprimer" }, { "ES", "Ver en:", "Imprimir" },
             { "EN", "Look in:", "Print" }, { "DE", "Look in:", "Print" } }) {
        LanguageCode language;
        language.assign(c.code);
        loadQtTranslations(language);
        // translate() returns its source text when no installed translator knows it, which is how
        // the English words come out.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(c.lookIn)) << c.code;
        EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QString::fromUtf8(c.print)) << c.code;
    }
}

} // namespace
