#include "platform/ui/ToolTipControl.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/QtText.h"

#include <QFontMetrics>
#include <QToolTip>
#include <QWidget>

namespace ui {

ToolTipControl::ToolTipControl(Dialog& dialog)
    : m_dialog(dialog)
{
}

ToolTipControl::~ToolTipControl()
{
    if (!m_dialog.hasWindow())
        return;
    for (const auto& [id, text] : m_texts)
        show(id, {});
}

void ToolTipControl::addTool(int id, std::string_view windows1252)
{
    m_texts[id] = std::string(windows1252);
    show(id, m_active ? m_texts[id] : std::string());
}

void ToolTipControl::activate(bool active)
{
    m_active = active;
    for (const auto& [id, text] : m_texts)
        show(id, m_active ? text : std::string());
}

std::string ToolTipControl::toolText(int id) const
{
    const auto found = m_texts.find(id);
    return found == m_texts.end() ? std::string() : found->second;
}

namespace {

// About sixty characters of the tooltip font: a line the eye follows without losing its place.
constexpr int kReadableWidth = 400;

// A plain tooltip stays on one line as wide as its text, so a longer text becomes rich text laid out
// in a column of the readable width, escaped so that it shows as it is, line breaks included.
QString wrappedToolTip(const QString& text)
{
    if (QFontMetrics(QToolTip::font()).horizontalAdvance(text) <= kReadableWidth)
        return text;
    return QStringLiteral("<table width=%1><tr><td style='white-space:pre-wrap'>").arg(kReadableWidth)
        + text.toHtmlEscaped() + QLatin1String("</td></tr></table>");
}

} // namespace

void ToolTipControl::show(int id, const std::string& text) const
{
    m_dialog.control(id)->setToolTip(wrappedToolTip(toQt(text)));
}

} // namespace ui
