/*
 * Prepares a painter with the colours of the owning dialog and leaves the drawing to the virtual
 * drawItem.
 */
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
    // The palette's colours serve a button that no Dialog owns.
    ControlColours colours { palette().windowText().color(), palette().window().color() };
    if (Dialog* dialog = Dialog::owning(this))
        colours = dialog->controlColours(this);
    // Set before drawItem, since overrides draw with the painter as they receive it.
    painter.setPen(colours.text);
    painter.setBackground(colours.background);
    painter.setBackgroundMode(Qt::OpaqueMode);
    drawItem(painter, { isDown(), hasFocus(), !isEnabled() });
}

} // namespace ui
