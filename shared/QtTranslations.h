#pragma once
// Qt's own dialogs and buttons (the file-open and print dialogs, the standard buttons) in the user's
// language: Qt's translations of its base module, from the folder where the system installs them,
// in the Qt locale of the code's row of the language table; a code that names no row, or a row
// without a Qt locale, keeps Qt's English. A later call replaces the translation that an earlier
// one loaded. Needs the application object.

#include "shared/LanguageCode.h"

namespace ui {

void loadQtTranslations(const LanguageCode& language);

} // namespace ui
