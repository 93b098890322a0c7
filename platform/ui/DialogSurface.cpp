#include "platform/ui/DialogSurface.h"

#include "platform/ui/Dialog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace ui {

DialogSurface::DialogSurface(Dialog& dialog, QWidget* parent)
    : QWidget(parent)
    , m_dialog(dialog)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void DialogSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    EventArgs args;
    args.painter = &painter;
    m_dialog.dispatch(Event::Paint, kNoId, args);
}

void DialogSurface::mousePressEvent(QMouseEvent* event)
{
    // Some controls hand on the presses they do not use (a progress bar, a right click on a tab);
    // those presses were the control's all the same, and only the surface's own reach the dialog.
    const bool onControl = childAt(event->position().toPoint()) != nullptr;
    if (onControl || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return QWidget::mousePressEvent(event);
    EventArgs args;
    args.point = event->position().toPoint();
    m_dialog.dispatch(event->button() == Qt::LeftButton ? Event::LButtonDown : Event::RButtonDown, kNoId, args);
}

void DialogSurface::wheelEvent(QWheelEvent* event)
{
    EventArgs args;
    args.value = event->angleDelta().y();
    args.point = event->position().toPoint();
    m_dialog.dispatch(Event::MouseWheel, kNoId, args);
}

} // namespace ui
