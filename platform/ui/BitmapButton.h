#pragma once
// A push button that shows a bitmap centred on its face instead of its text. The text is kept, so
// its "&" mnemonic still presses the button from the keyboard.

#include <QPixmap>
#include <QPushButton>

namespace ui {

class BitmapButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    void setBitmap(const QPixmap& bitmap);
    const QPixmap& bitmap() const { return m_bitmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_bitmap;
};

} // namespace ui
