#pragma once
// The client area of a dialog's window: it holds the controls at their template places, paints
// the dialog's background and hands the surface's own events (presses, wheel, paint) to the
// dialog's handler table. Presses on a control stay with it, even those the control leaves unused;
// controls that let the mouse through (plain labels, pictures, group boxes) leave them to the dialog.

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
