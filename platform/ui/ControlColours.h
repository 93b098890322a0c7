#pragma once
// The colours a control paints with, as its dialog's OnCtlColor handler leaves them: the control
// asks before it paints, the dialog starts from the application's dialog colours and may change
// either for a given control.

#include <QColor>

namespace ui {

struct ControlColours {
    QColor text;
    QColor background;
};

} // namespace ui
