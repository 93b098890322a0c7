#pragma once
// The one rule for settings the sheet layout cannot hold, met by every path before it renders or
// writes anything: fewer than 2 or more than 100 questions, and more than six answers (the column
// pitch holds six boxes), are refused. An answer count without a leading digit stays allowed: it
// draws no letters and no boxes. The caller shows the text; nothing here draws or writes.

#include "creator/engine/SheetSettings.h"

#include <optional>
#include <string_view>

// The localized reason for refusing the settings, or none when the layout holds them.
std::optional<std::string_view> SheetSettingsProblem(const SheetSettings& settings, const LanguageCode& language);
