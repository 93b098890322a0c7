#pragma once
// The look that a program sets once at start for all its windows: the dialog colours (dialogs,
// static texts, check boxes, radio buttons, group boxes and message boxes take them; edit boxes
// and lists keep the system's), the program's title (the caption of the framework's messages) and
// the dialog font that stands in for the templates' "MS Sans Serif" 8.

#include <QColor>
#include <QFont>
#include <string>
#include <string_view>

namespace ui {

class ApplicationLook {
public:
    static void setDialogColours(const QColor& background, const QColor& text);
    static void setProgramTitle(std::string_view windows1252);
    static const std::string& programTitle();
    // Liberation Sans at 10 pixels: about as wide as the original font, so the templates' texts fit
    // the boxes they were drawn for.
    static QFont dialogFont();
};

} // namespace ui
