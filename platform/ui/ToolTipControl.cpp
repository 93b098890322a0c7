#include "platform/ui/ToolTipControl.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/QtText.h"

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

// Qt lays out a rich-text tooltip at a readable width and wraps it, where a plain one stays on one
// line as wide as the text; the text is escaped, so it shows as it is, line breaks included.
void ToolTipControl::show(int id, const std::string& text) const
{
    const QString wrapped = text.empty() ? QString()
                                         : QLatin1String("<p style='white-space:pre-wrap'>") + toQt(text).toHtmlEscaped()
            + QLatin1String("</p>");
    m_dialog.control(id)->setToolTip(wrapped);
}

} // namespace ui
