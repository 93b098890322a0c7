#pragma once
// The texts of ordalon-batch that the sheet engine does not have, in every language, in Ordalon's
// text order. All are Windows-1252.

#include "shared/LanguageCode.h"

#include <string>
#include <string_view>
#include <vector>

std::string KeyTooLongText(const LanguageCode& language, int keyQuestions, int sheetQuestions);
std::string KeyTooShortText(const LanguageCode& language, int keyQuestions, int sheetQuestions);
std::string KeyLetterText(const LanguageCode& language, int question, char letter, int answerCount);
std::string PdfWriteFailedText(const LanguageCode& language, std::string_view fileName, std::string_view reason);
std::string ProjectLinesText(const LanguageCode& language, std::string_view projectName, const std::vector<int>& lines);
