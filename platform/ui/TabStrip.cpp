#include "platform/ui/TabStrip.h"

#include <QApplication>
#include <QWheelEvent>

namespace ui {

void TabStrip::wheelEvent(QWheelEvent* event)
{
    // A tab bar keeps mouse events from its parent, so the wheel is handed on explicitly.
    if (!parentWidget())
        return event->ignore();
    QWheelEvent handedOn(mapToParent(event->position()), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
        event->buttons(), event->modifiers(), event->phase(), event->inverted());
    QApplication::sendEvent(parentWidget(), &handedOn);
}

} // namespace ui
