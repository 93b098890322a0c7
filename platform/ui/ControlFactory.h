#pragma once
// Turns a template row into a widget: the default Qt widget of each kind, and the text, style,
// items, bitmap and place that every widget of that row gets, the program's subclasses included.

#include "platform/ui/DialogTemplate.h"

#include <QRect>

class QComboBox;
class QString;
class QWidget;

namespace ui {

class ControlFactory {
public:
    static QWidget* createDefault(ControlKind kind);
    // The widget must already be a child of the dialog's surface, so that it has the dialog's font.
    // Throws std::logic_error when it is not of the Qt class the kind needs.
    static void configure(QWidget& widget, const ControlTemplate& row, int dialogId);
    static QRect pixels(const DialogUnitRect& rect);
    static void addComboItem(QComboBox& combo, const QString& item, bool sorted);
};

} // namespace ui
