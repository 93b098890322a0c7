/*
 * Checks how the program starts and ends, both as a separate process and inside the test. Without
 * a usable font it must show one message and end before any dialog appears; with the font it must
 * set its colours, show the dialog and end with 0 once the dialog is closed.
 */
#include "OrdalonFixture.h"

#include "creator/shell/COrdalonApp.h"
#include "support/ScopedFontConfig.h"

#include <QApplication>
#include <QPalette>
#include <QProcess>
#include <QStyle>

namespace {

using StartUp = OrdalonFixture;

TEST_F(StartUp, TheProgramWithoutItsFontShowsTheMessageAndEndsWithStatus255)
{
    // The system fonts are hidden and the font file is removed, so that neither source can supply
    // the font.
    const ScopedFontConfig noSystemFonts;
    std::filesystem::remove("times.ttf");
    WriteBytes("language.cfg", "FR");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the message to standard error, where the test reads it, so no box waits for a click.
    // The offscreen platform lets the program run without a display.
    environment.insert("ORDALON_MESSAGES_TO_STDERR", "1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    program.start(ORDALON_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 255);
    EXPECT_TRUE(program.readAllStandardError().contains("Erreur: Impossible d'ouvrir Times.ttf"));
}

TEST_F(StartUp, InTheProcessTheDialogEndsBeforeItIsShown)
{
    const ScopedFontConfig noSystemFonts;
    std::filesystem::remove("times.ttf");
    WriteBytes("language.cfg", "EN");
    // DoModal() must return by itself here, since nothing in this test would close a dialog.
    EXPECT_EQ(dialog.DoModal(), COrdalonDlg::kEngineFailed);
    ASSERT_EQ(messages.asked().size(), 1u);
    EXPECT_EQ(messages.asked()[0].caption, "Error");
    EXPECT_EQ(messages.asked()[0].icon, ui::MessageIcon::Error);
    EXPECT_FALSE(dialog.hasWindow());
}

TEST_F(StartUp, TheApplicationSetsTheDialogColoursRunsTheDialogAndEndsWithZeroAfterQuit)
{
    // Resets the palette first, so that colours left by an earlier test cannot satisfy the checks
    // below.
    QApplication::setPalette(QApplication::style()->standardPalette());
    WriteBytes("language.cfg", "FR");
    QColor background;
    // Registered before InitInstance(), which does not return until the dialog closes. The colour
    // is read while the window still exists, then Escape ends it.
    ui::test::whenModalShown([&](QWidget* modal) {
        background = modal->palette().color(QPalette::Window);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(COrdalonApp().InitInstance(), 0);
    EXPECT_EQ(background, QColor(205, 235, 235));
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf" }));
}

} // namespace
