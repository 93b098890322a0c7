#pragma once
// The widget boundary of texts: the programs hold Windows-1252 bytes, Qt holds UTF-16. Characters
// that Windows-1252 lacks become "?" on the way in.

#include "platform/text/Cp1252.h"

#include <QString>
#include <string>
#include <string_view>

namespace ui {

inline QString toQt(std::string_view windows1252)
{
    return QString::fromStdString(cp1252::toUtf8(windows1252));
}

inline std::string fromQt(const QString& text)
{
    return cp1252::fromUtf8(text.toStdString());
}

} // namespace ui
