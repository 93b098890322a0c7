#include "support/ui/ModalDriver.h"

#include "platform/ui/NumericLocale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace ui::test {

namespace {

// Polls the event loop that runs until ready() holds, then runs the action once.
void whenReady(std::function<bool()> ready, std::function<void()> action)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, ready = std::move(ready), action = std::move(action)] {
        const bool timedOut = clock->elapsed() > 10000;
        if (!timedOut && !ready())
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (timedOut)
            ADD_FAILURE() << "the expected modal window was not shown";
        else
            action();
    });
    timer->start();
}

} // namespace

// Fontconfig keeps its caches for the life of the process, and on a real X server Qt's connection to
// the session bus keeps its buffers, which the leak checker of the sanitizer build reports as leaks
// of every test that shows a window.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

QApplication& application()
{
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = { name, nullptr };
    static QApplication* instance = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        ui::keepNumbersInTheCLocale();
        return made;
    }();
    return *instance;
}

void whenModalShown(std::function<void(QWidget* modal)> action)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    whenReady(
        [before] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal != before && modal->isVisible();
        },
        [action = std::move(action)] { action(QApplication::activeModalWidget()); });
}

} // namespace ui::test
