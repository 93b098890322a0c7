/*
 * Derives a language code from the first locale variable that has a value, cutting the locale name
 * at its first separator and lowering the case.
 */
#include "platform/text/DesktopLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

std::string desktopLanguage()
{
    for (const char* variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view locale(value);
        // The search ends here: LC_ALL=C gives an empty result even when LANG is fr_FR.UTF-8.
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C."))
            return {};
        // The language is what comes before the territory, the codeset and the modifier.
        std::string language(locale.substr(0, locale.find_first_of("_.@")));
        for (char& c : language)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return language;
    }
    return {};
}
