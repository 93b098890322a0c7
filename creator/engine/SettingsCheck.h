#pragma once
// The one rule for settings the sheet cannot hold or the scanner could not read, met by every path
// before it renders or writes anything: fewer than 2 or more than 100 questions; more than five
// answers (a sixth column of boxes would reach past the top-right corner mark); a title whose drawn
// width, measured with the sheet's own TrueType font at the title's size, would reach a corner
// mark; and an empty project name, which would name the project file ".ini". An answer count
// without a leading digit stays allowed: it draws no letters and no boxes. The caller shows the
// text; nothing here draws or writes.

#include "creator/engine/SheetSettings.h"

#include <optional>
#include <string>

class TrueTypeFont;

// The localized reason for refusing the settings, or none when the sheet holds them. The font is
// the sheet's; its pixel size is changed.
std::optional<std::string> SheetSettingsProblem(
    const SheetSettings& settings, const LanguageCode& language, TrueTypeFont& font);
