#pragma once
// A notification that a control sends to its dialog, with what it carries. Dialog::notify delivers
// it first to the control itself, when the control is a NotificationTarget (reflection), and then,
// unless the control consumed it, to the dialog's handler row for (control id, code). The handler
// may set result; the sender reads it back from notify's return value.

#include <optional>
#include <string>

namespace ui {

// Codes of the notifications that lists send; a program may use codes of its own from kUserCode on.
namespace notify {
enum : int {
    DoubleClick = 1, // item, subItem: the cell under the pointer
    ColumnClick, // subItem: the column whose header was clicked
    BeginLabelEdit, // item, subItem, text: the cell about to be edited; result 0 allows it
    EndLabelEdit, // item, subItem; text when the edit was accepted, none when it was cancelled
    KeyDown, // key: the Qt::Key pressed
    kUserCode = 1000,
};
}

struct Notification {
    int code = 0;
    int item = -1;
    int subItem = -1;
    std::optional<std::string> text; // Windows-1252
    int key = 0;
    int result = 0;
};

// A control that handles some of its own notifications before its dialog does.
class NotificationTarget {
public:
    virtual ~NotificationTarget() = default;
    // Returns true to consume the notification, so that the dialog's handler does not see it.
    virtual bool reflectNotification(Notification& notification) = 0;
};

} // namespace ui
