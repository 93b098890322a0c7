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

void ToolTipControl::show(int id, const std::string& text) const
{
    m_dialog.control(id)->setToolTip(toQt(text));
}

} // namespace ui
