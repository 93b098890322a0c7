#include "platform/ui/TabStrip.h"

#include <QWheelEvent>

namespace ui {

void TabStrip::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace ui
