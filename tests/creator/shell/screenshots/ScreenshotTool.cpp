// Takes pictures of Ordalon's real windows for the documentation and for looking at them: the
// language dialog, the About box, each tab of the main dialog in every language, and
// the French preview after a few answers were marked, at the top and at the bottom. Run it under
// an X server (take-screenshots.sh uses Xvfb) with the output folder as its argument.

#include "creator/engine/SheetLayout.h"
#include "creator/res/OrdalonResources.h"
#include "creator/res/resource.h"
#include "creator/shell/CAboutDlg.h"
#include "shared/languagedialog/CLanguageDlg.h"
#include "creator/shell/COrdalonDlg.h"
#include "platform/ui/ApplicationLook.h"
#include "shared/Languages.h"

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPixmap>
#include <QTabBar>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void save(QWidget* window, const std::filesystem::path& file)
{
    QApplication::processEvents();
    if (!window->grab().save(QString::fromStdString(file.string())))
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
    else
        std::printf("%s\n", file.c_str());
}

// A working folder in the language, holding the font, as the program expects to find it.
std::filesystem::path prepareFolder(const std::filesystem::path& root, const std::string& language)
{
    const auto folder = root / ("work-" + language);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "language.cfg", std::ios::binary) << language;
    std::filesystem::copy_file(TIMES_TTF_SOURCE, folder / "times.ttf", std::filesystem::copy_options::overwrite_existing);
    return folder;
}

void leftClick(QWidget* surface, const QPoint& point)
{
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, point, surface->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &event);
    }
}

// The Visualization tab after a few right answers were clicked, at the top and at the bottom.
void takeMarkedPreview(COrdalonDlg& dialog, const std::filesystem::path& output)
{
    const SheetLayout layout(dialog.m_settings);
    const int answers[] = { 1, 3, 0, 4, 2, 2, 1, 0 };
    for (int question = 0; question < 8; ++question) {
        const PixelRect box = layout.answerBox(0, question, answers[question]);
        leftClick(dialog.surface(), QPoint((box.x1 + box.x2) / 2 + 14, (box.y1 + box.y2) / 2 + 26));
    }
    save(dialog.window(), output / "ordalon-FR-marked-top.png");
    dialog.setSliderPosition(IDC_PREVIEW_SLIDER, 1049 - dialog.m_rcTabClient.height());
    save(dialog.window(), output / "ordalon-FR-marked-bottom.png");
}

void takeMainDialog(const std::filesystem::path& output, const std::string& language)
{
    std::filesystem::current_path(prepareFolder(output.parent_path() / "screenshot-work", language));
    COrdalonDlg dialog;
    dialog.open();
    auto* tabs = static_cast<QTabBar*>(dialog.control(IDC_TABS));
    for (int tab = 0; tab < 3; ++tab) {
        tabs->setCurrentIndex(tab);
        save(dialog.window(), output / ("ordalon-" + language + "-tab" + std::to_string(tab) + ".png"));
    }
    if (language == "FR")
        takeMarkedPreview(dialog, output);
    dialog.EndDialog(ui::IDCANCEL);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(output);
    RegisterOrdalonResources();
    ui::ApplicationLook::setDialogColours(QColor(205, 235, 235), Qt::black);
    ui::ApplicationLook::setProgramTitle("Ordalon");

    CLanguageDlg languageDialog;
    languageDialog.open();
    save(languageDialog.window(), output / "ordalon-language.png");
    languageDialog.EndDialog(ui::IDCANCEL);

    CAboutDlg about;
    about.open();
    save(about.window(), output / "ordalon-about.png");
    about.EndDialog(ui::IDOK);

    for (const LanguageRow& language : kLanguages)
        takeMainDialog(output, std::string(language.code));
    std::filesystem::remove_all(output.parent_path() / "screenshot-work");
    return 0;
}
