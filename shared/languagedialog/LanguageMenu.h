#pragma once
// The language entry of every program's window menu (the system menu, beside the About entry): it
// opens the language dialog on the code in use, and then says, in the language chosen, that Ordalon
// and Tarvel speak it from their next start, or that the language file could not be written. The
// programs do not change their texts while they run: every text was chosen at the start.

#include "shared/LanguageCode.h"

namespace ui {
class Dialog;
}

// Appends the entry to the dialog's system menu, named in the language in use.
void AppendLanguageEntry(ui::Dialog& dialog, const LanguageCode& language);
// For a system command of the entry, runs the language dialog and returns true; false for any other.
bool OnLanguageCommand(int command, const LanguageCode& language);
