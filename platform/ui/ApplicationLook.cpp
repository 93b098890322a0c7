/*
 * Keeps the look in two shared places: the dialog colours go into QApplication's palette, and the
 * title into one static string that setter and getter both reach through title().
 */
#include "platform/ui/ApplicationLook.h"

#include <QApplication>
#include <QPalette>

namespace ui {

namespace {

std::string& title()
{
    static std::string programTitle;
    return programTitle;
}

} // namespace

void ApplicationLook::setDialogColours(const QColor& background, const QColor& text)
{
    QPalette palette = QApplication::palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, text);
    }
    // Disabled controls get the background only, so their text keeps the palette's own disabled
    // colour.
    palette.setColor(QPalette::Disabled, QPalette::Window, background);
    QApplication::setPalette(palette);
}

void ApplicationLook::setProgramTitle(std::string_view windows1252)
{
    title() = std::string(windows1252);
}

// Returns a reference to the shared string, which is empty until setProgramTitle has run.
const std::string& ApplicationLook::programTitle()
{
    return title();
}

QFont ApplicationLook::dialogFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace ui
