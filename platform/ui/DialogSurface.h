#pragma once
// The client area of a dialog's window: it holds the controls at their template places, paints
// the dialog's background and hands the surface's own events (presses, wheel, paint) to the
// dialog's handler table.

#include <QWidget>

namespace ui {

class Dialog;

class DialogSurface : public QWidget {
public:
    DialogSurface(Dialog& dialog, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Dialog& m_dialog;
};

} // namespace ui
