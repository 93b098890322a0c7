/*
 * Checks the About box by itself and through the main dialog's system menu. Each test lets the box
 * choose its advertisement from language.cfg in the fixture's fresh folder, then compares window
 * texts. The file has to be in place before the box opens. The box and the main dialog can answer
 * one code with different languages, so the last test has both up together.
 */
#include "OrdalonFixture.h"

#include "creator/shell/CAboutDlg.h"
#include "shared/ProgramVersion.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

using AboutBox = OrdalonFixture;

TEST_F(AboutBox, ChoosesItsAdvertisementWithItsOwnRule)
{
    // The order covers each outcome: DE gives the French text, while a missing file gives the
    // English one. The pairs hold only beginnings, since the loop compares just that many
    // characters and checks the ending separately.
    const std::pair<std::optional<std::string>, std::string_view> cases[] = {
        { "FR", "Vous désirez faire corriger vos copies ?\nNotre logiciel Pellago est là pour ça !\n"_w1252 },
        { "EN", "You want to make somebody correct your papers ? Our software Pellago is here to do this task !" },
        { "ES", "¿ Quieres que alguien corrija tus copias ? Nuestro programa Pellago existe"_w1252 },
        { "DE", "Vous désirez faire corriger vos copies ?"_w1252 },
        { std::nullopt, "You want to make somebody correct your papers ?" },
    };
    for (const auto& [code, beginning] : cases) {
        SCOPED_TRACE(code.value_or("no language file"));
        // The previous case's file would otherwise still be there for the nullopt case, which
        // needs no file at all.
        std::filesystem::remove("language.cfg");
        if (code)
            WriteBytes("language.cfg", *code);
        CAboutDlg about;
        about.open();
        const std::string text = about.text(IDC_ADVERTISEMENT);
        EXPECT_EQ(text.substr(0, beginning.size()), beginning);
        EXPECT_TRUE(text.ends_with("contact@example.org")) << text;
        EXPECT_EQ(about.caption(), "About Ordalon");
    }
}

TEST_F(AboutBox, ShowsThePackagesVersionBesideItsOwnVersionText)
{
    CAboutDlg about;
    about.open();
    QStringList texts;
    for (const QLabel* label : about.window()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Ordalon version 2.01")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QString("Version ") + kProgramVersion)) << texts.join(" | ").toStdString();
}

TEST_F(AboutBox, OpensFromTheSystemMenuOverTheMainDialogInItsOwnLanguage)
{
    start("DE");
    ASSERT_NE(dialog.systemMenu(), nullptr);
    // The About entry is expected last in the menu, so an entry appended after it would break this
    // lookup.
    QAction* entry = dialog.systemMenu()->actions().back();
    EXPECT_EQ(entry->text(), "&About Ordalon...");
    std::string shown;
    // Registered before the trigger, because trigger() returns only once the box has closed;
    // Return closes it from inside the callback.
    ui::test::whenModalShown([&](QWidget* modal) {
        auto* about = static_cast<CAboutDlg*>(ui::Dialog::owning(modal));
        shown = about->text(IDC_ADVERTISEMENT);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    entry->trigger();
    EXPECT_TRUE(shown.starts_with("Vous désirez"_w1252)) << "French, while the main dialog is Spanish";
    EXPECT_EQ(dialog.text(ui::IDCANCEL), "&Salir");
    EXPECT_EQ(dialog.endResult(), std::nullopt) << "closing the About box leaves the main dialog open";
}

} // namespace
