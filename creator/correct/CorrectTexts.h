#pragma once
// The texts of ordalon-correct in every language, in Ordalon's text order. File names come in as
// Windows-1252 and all texts are Windows-1252.

#include "shared/LanguageCode.h"

#include <string>
#include <string_view>
#include <vector>

std::string_view MarksFileSuffix(const LanguageCode& language);
std::string ScanUnreadableText(const LanguageCode& language, std::string_view file);
std::string SubfolderSkippedText(const LanguageCode& language, std::string_view folder);
std::string ScanWithoutPagesText(const LanguageCode& language, std::string_view file);
std::string ScanCutText(const LanguageCode& language, std::string_view file, int pagesRead);
std::string SharedNumberText(const LanguageCode& language, int number, const std::vector<std::string>& pages);
std::string PageTooLargeText(const LanguageCode& language, std::string_view page, int width, int height);
std::string PageUnreadableText(const LanguageCode& language, std::string_view page);
std::string NoCornerMarksText(const LanguageCode& language, std::string_view page);
std::string NoCorrectionModelText(const LanguageCode& language, std::string_view model);
std::string ModelUnreadableText(const LanguageCode& language, std::string_view model);
std::string MarksFileFailedText(const LanguageCode& language, std::string_view file, std::string_view reason);
std::string NameWrittenAsText(const LanguageCode& language, std::string_view name, std::string_view written);
std::string NoPageReadText(const LanguageCode& language, std::string_view marksFile);
std::string EmptyModelText(const LanguageCode& language, std::string_view page);
// "scans/a.png is a doubt: question 4, digit 2 of the number"
std::string DoubtsText(const LanguageCode& language, std::string_view page, const std::vector<std::string>& places);
std::string QuestionPlace(const LanguageCode& language, int question);
std::string DigitPlace(const LanguageCode& language, int position);
std::string SkippedPagesText(const LanguageCode& language, std::string_view marksFile, const std::vector<std::string>& pages);
std::string WorkbookFailedText(const LanguageCode& language, std::string_view file, std::string_view reason);
std::string AnswersFileFailedText(const LanguageCode& language, std::string_view file, std::string_view reason);
std::string AnswersFileUnreadableText(const LanguageCode& language, std::string_view file, std::string_view reason);
// An earlier answers file that cannot be read, and is therefore not replaced.
std::string AnswersFileKeptText(const LanguageCode& language, std::string_view problem);
// "scans/a.tif page 2", or the file alone when it has one page.
std::string PageName(const LanguageCode& language, std::string_view file, int page, int pageCount);
