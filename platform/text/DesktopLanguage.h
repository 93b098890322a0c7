#pragma once
// The language that the desktop session speaks, as the C library takes it for messages: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty.

#include <string>

// The locale's language in lower case, "fr" for fr_FR.UTF-8 or fr; empty for the C and POSIX
// locales and when none of the variables is set.
std::string desktopLanguage();
