#include "students/controls/CGlyphButton.h"

#include "platform/ui/Resources.h"

#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

bool isColour(QRgb pixel, const QColor& colour)
{
    return (pixel & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
}

// A rectangle given, as the layout gives it, by its left, top, right and bottom, the last two
// outside it.
QRect fromEdges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

bool CGlyphButton::SetGlyph(int bitmapResource, const QColor& transparentColour)
{
    if (m_bHasGlyph) {
        m_hDisabledGlyph = QImage();
        m_imlGlyph = QImage();
        m_bHasGlyph = false;
    }
    QImage bitmap;
    try {
        bitmap = ui::Resources::bitmap(bitmapResource);
    } catch (const std::logic_error&) {
        // A button without its picture still works; the caller learns of it from the result.
        return false;
    }
    if (bitmap.isNull())
        return false;
    m_bmGlyph = bitmap.size();
    m_imlGlyph = bitmap.convertToFormat(QImage::Format_ARGB32);
    m_hDisabledGlyph = m_imlGlyph;
    for (int y = 0; y < m_bmGlyph.height(); ++y) {
        for (int x = 0; x < m_bmGlyph.width(); ++x) {
            if (!isColour(m_imlGlyph.pixel(x, y), transparentColour))
                continue;
            m_imlGlyph.setPixel(x, y, qRgba(0, 0, 0, 0));
            m_hDisabledGlyph.setPixel(x, y, kWhite);
        }
    }
    m_bHasGlyph = true;
    computeLayout();
    update();
    return true;
}

void CGlyphButton::computeLayout()
{
    const int w = m_bmGlyph.width();
    const int h = m_bmGlyph.height();
    const int W = width();
    const int H = height();
    // The glyph sits 6 pixels from the left, centred in height but never closer than 4 pixels to
    // the top; the caption keeps 6 pixels from the glyph and from the edges, and the focus
    // rectangle runs 2 pixels outside the caption's space.
    const int top = H > h ? std::max((H - h) / 2, 4) : 6;
    m_rcImage = fromEdges(6, top, 6 + w, top + h);
    m_rcText = fromEdges(w + 12, 6, W - 6, H - 6);
    m_rcFocus = fromEdges(w + 10, 4, W - 4, H - 4);
}

void CGlyphButton::drawItem(QPainter& painter, const ui::DrawItemState& state)
{
    const QRect item = rect();
    painter.fillRect(item, palette().color(QPalette::Button));
    const QRect button = state.focused ? item.adjusted(1, 1, -1, -1) : item;
    if (!state.selected)
        drawRaisedFrame(painter, button);
    if (!state.disabled) {
        if (state.focused)
            drawBlackFrame(painter, item);
        if (state.selected)
            drawBlackFrame(painter, button);
    }
    if (state.focused)
        drawFocusDots(painter, m_rcFocus);

    const int offset = state.selected ? 1 : 0;
    if (m_bHasGlyph) {
        const QPoint topLeft = m_rcImage.topLeft() + QPoint(offset, offset);
        if (state.disabled)
            drawEmbossedGlyph(painter, topLeft);
        else
            painter.drawImage(topLeft, m_imlGlyph);
    }
    // The caption keeps the colours and the opaque background that the dialog gave the painter.
    painter.setFont(font());
    painter.drawText(m_rcText.translated(offset, offset), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
        text());
}

void CGlyphButton::drawRaisedFrame(QPainter& painter, const QRect& buttonRect) const
{
    painter.save();
    qDrawWinButton(&painter, buttonRect, palette(), false, nullptr);
    painter.restore();
}

// The disabled look: the glyph's shape in the highlight colour one pixel down and right, and over
// it in the shadow colour, so that it seems pressed into the face. White is the background.
void CGlyphButton::drawEmbossedGlyph(QPainter& painter, const QPoint& topLeft) const
{
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    for (const auto& [colour, shift] : { std::pair { highlight, 1 }, std::pair { shadow, 0 } }) {
        for (int y = 0; y < m_hDisabledGlyph.height(); ++y) {
            for (int x = 0; x < m_hDisabledGlyph.width(); ++x) {
                if (m_hDisabledGlyph.pixel(x, y) != kWhite)
                    painter.fillRect(topLeft.x() + x + shift, topLeft.y() + y + shift, 1, 1, colour);
            }
        }
    }
}

void CGlyphButton::drawBlackFrame(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, Qt::black);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, Qt::black);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), Qt::black);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), Qt::black);
}

// Every other pixel of the rectangle's edges, as a focus rectangle is dotted.
void CGlyphButton::drawFocusDots(QPainter& painter, const QRect& rect)
{
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(x, rect.top(), 1, 1, Qt::black);
        painter.fillRect(x, rect.bottom(), 1, 1, Qt::black);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(rect.left(), y, 1, 1, Qt::black);
        painter.fillRect(rect.right(), y, 1, 1, Qt::black);
    }
}
