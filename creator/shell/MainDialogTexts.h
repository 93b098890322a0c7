#pragma once
// The texts that Ordalon's main dialog sets in the current language when it starts: control
// texts (the French ones are the template's), tooltips and tab titles, and the dialog's own
// messages.

#include "shared/ControlTexts.h"
#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"

#include <string>
#include <system_error>
#include <string_view>
#include <vector>

// The controls whose template text the other languages replace.
const std::vector<ui::ControlText>& MainDialogControlTexts();
const std::vector<ui::ControlText>& MainDialogToolTips();
const std::vector<ui::ControlText>& MainDialogTabTitles();

// Shown when the project file cannot be created at Save; nothing else is written then. It names the
// folder and the system's reason, in the language where the reason is a common one.
std::string ProjectFileCreateErrorText(
    const LanguageCode& language, std::string_view fileName, std::string_view folder, std::error_code reason);
// Asked by Quit, Escape and the close box when changed settings or marked answers would be lost.
std::string_view QuitWithoutSavingText(const LanguageCode& language);
