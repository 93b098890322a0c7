// The preview as the teacher feels it, through Ordalon's real main dialog under Qt's offscreen
// platform: one paint of the dialog surface with the visible band of the sheet, and one left click
// on an answer box (undo copy of the whole sheet, then the mark).

#include "creator/engine/SheetLayout.h"
#include "creator/res/OrdalonResources.h"
#include "creator/res/resource.h"
#include "creator/shell/COrdalonDlg.h"
#include "platform/ui/ApplicationLook.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTabBar>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The main dialog on its Visualization tab, in a folder of its own holding the font.
class BenchDialog {
public:
    BenchDialog()
        : m_folder(fs::temp_directory_path() / "ordalon-shell-bench")
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::copy_file(TIMES_TTF_SOURCE, m_folder / "times.ttf");
        std::ofstream(m_folder / "language.cfg", std::ios::binary) << "FR";
        fs::current_path(m_folder);
        RegisterOrdalonResources();
        m_dialog.emplace();
        m_dialog->open();
        static_cast<QTabBar*>(m_dialog->control(IDC_TABS))->setCurrentIndex(COrdalonDlg::kVisualizationTab);
    }
    ~BenchDialog()
    {
        m_dialog.reset();
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(m_folder);
    }
    COrdalonDlg& dialog() { return *m_dialog; }

private:
    fs::path m_folder;
    std::optional<COrdalonDlg> m_dialog;
};

void BM_PaintVisibleBand(benchmark::State& state)
{
    BenchDialog bench;
    QWidget* surface = bench.dialog().surface();
    // The surface alone, background and preview, as its paint event draws it; no child control.
    QImage target(surface->size(), QImage::Format_RGB32);
    for (auto _ : state)
        surface->render(&target, QPoint(), QRegion(), QWidget::DrawWindowBackground);
}
BENCHMARK(BM_PaintVisibleBand)->Unit(benchmark::kMicrosecond);

// Clicking the same box fills it and empties it in turn; both cost the same.
void BM_LeftClickOnAnAnswerBox(benchmark::State& state)
{
    BenchDialog bench;
    QWidget* surface = bench.dialog().surface();
    const PixelRect box = SheetLayout(bench.dialog().m_settings).answerBox(1, 10, 2);
    const QPointF point((box.x1 + box.x2) / 2 + 14, (box.y1 + box.y2) / 2 + 26);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, point, surface->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(surface, &press);
    }
}
BENCHMARK(BM_LeftClickOnAnAnswerBox)->Unit(benchmark::kMicrosecond);

} // namespace
