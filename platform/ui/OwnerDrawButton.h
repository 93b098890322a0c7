#pragma once
// A push button that the program paints itself: the program's button class overrides drawItem,
// which gets a painter and the item state at every paint. Before painting, the button asks its
// dialog for its colours (the dialog's CtlColor row): the painter's pen is the text colour and its
// background, in opaque mode, the background colour, so text drawn with it sits on that colour.
// The button's text is its caption; the program draws it where it wants.

#include <QPushButton>

namespace ui {

struct DrawItemState {
    bool selected = false; // pressed
    bool focused = false;
    bool disabled = false;
};

class OwnerDrawButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // Without an override: the face colour, and the caption centred.
    virtual void drawItem(QPainter& painter, const DrawItemState& state);
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
