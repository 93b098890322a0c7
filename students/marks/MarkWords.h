#pragma once
// The words of the marks editor: the header words the reader looks for, the three verdict words and
// the doubt words. The words of one language are chosen by Tarvel's rule ("FR", then "EN", any other
// code Spanish); the tests on a text that hold "whatever the language" accept the words of all three.

#include "shared/LanguageCode.h"

#include <string_view>

struct MarkWords {
    std::string_view firstNameHeader;
    std::string_view verdictHeader;
    std::string_view pass;
    std::string_view fail;
    std::string_view absent;

    static const MarkWords& For(const LanguageCode& language);
};

bool IsPassWord(std::string_view text);
bool IsFailWord(std::string_view text);
bool IsAbsentWord(std::string_view text);
bool IsDoubtWord(std::string_view text);
