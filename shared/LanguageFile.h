#pragma once
// The one-word language file in the current folder. Both programs read it and write it through the
// language dialog.
// It is opened for reading and writing when read, so that a read-only file counts as missing, the
// way the programs have always treated it.

#include "shared/LanguageCode.h"

#include <string_view>

// True when language.cfg opens for reading and writing.
bool LanguageFileOpens();
// The first word of language.cfg into the code field, cut to three characters; "EN" when the file
// does not open or holds no word. Shows nothing.
void ReadLanguageCode(LanguageCode& code);
// Writes the code alone, with no line end. False when the file cannot be created or written.
bool WriteLanguageFile(std::string_view code);
