#include "platform/ui/BitmapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

void BitmapButton::setBitmap(const QPixmap& bitmap)
{
    m_bitmap = bitmap;
    update();
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // A pressed button moves its picture one pixel down and right, as its text would move.
    const int shift = isDown() ? 1 : 0;
    const QPoint topLeft((width() - m_bitmap.width()) / 2 + shift, (height() - m_bitmap.height()) / 2 + shift);
    // A disabled button greys its picture, so Save reads as unavailable on the settings tabs.
    painter.drawPixmap(topLeft, isEnabled() ? m_bitmap : style()->generatedIconPixmap(QIcon::Disabled, m_bitmap, &option));
}

} // namespace ui
