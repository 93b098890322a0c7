#pragma once
// Tarvel's push button with a small picture: the whole button is painted here, a glyph at its left
// and the caption centred in the space that remains, with looks for the pressed, focused and
// disabled states. The dialog makes a template button of the owner-drawn kind into one of these
// through its data exchange, gives it its glyph once the window exists, and gives the caption its
// background colour through its OnCtlColor row; the caption is the button's text, so translating it
// is setting that text.
//
// The layout is computed by SetGlyph from the button's size at that moment and kept: resizing the
// button later moves nothing.

#include "platform/ui/OwnerDrawButton.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class CGlyphButton : public ui::OwnerDrawButton {
public:
    // Loads the bitmap resource as the glyph, its pixels of the transparent colour letting the face
    // show through. False when the bitmap cannot be loaded; the button then has no glyph and keeps
    // its layout.
    bool SetGlyph(int bitmapResource, const QColor& transparentColour);

    bool hasGlyph() const { return m_bHasGlyph; }
    QRect imageRect() const { return m_rcImage; }
    QRect textRect() const { return m_rcText; }
    QRect focusRect() const { return m_rcFocus; }

protected:
    void drawItem(QPainter& painter, const ui::DrawItemState& state) override;

private:
    void computeLayout();
    void drawRaisedFrame(QPainter& painter, const QRect& buttonRect) const;
    void drawEmbossedGlyph(QPainter& painter, const QPoint& topLeft) const;
    static void drawBlackFrame(QPainter& painter, const QRect& rect);
    static void drawFocusDots(QPainter& painter, const QRect& rect);

    QImage m_imlGlyph; // the glyph with the transparent colour masked out
    QSize m_bmGlyph;
    QImage m_hDisabledGlyph; // the glyph with the transparent colour turned white
    bool m_bHasGlyph = false;
    QRect m_rcImage;
    QRect m_rcText;
    QRect m_rcFocus;
};
