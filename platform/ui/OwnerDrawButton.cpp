#include "platform/ui/OwnerDrawButton.h"

#include "platform/ui/Dialog.h"

#include <QPainter>

namespace ui {

void OwnerDrawButton::drawItem(QPainter& painter, const DrawItemState&)
{
    painter.fillRect(rect(), palette().button());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void OwnerDrawButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ControlColors colors { palette().windowText().color(), palette().window().color() };
    if (Dialog* dialog = Dialog::owning(this))
        colors = dialog->controlColors(this);
    painter.setPen(colors.text);
    painter.setBackground(colors.background);
    painter.setBackgroundMode(Qt::OpaqueMode);
    drawItem(painter, { isDown(), hasFocus(), !isEnabled() });
}

} // namespace ui
