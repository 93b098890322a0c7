#pragma once
// The texts of the correcting window in every language, in Ordalon's text order, Windows-1252. The
// controls' French texts are the template's.

#include "shared/ControlTexts.h"
#include "shared/LanguageCode.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace correctiontexts {

std::span<const ui::ControlText> controlTexts();
std::string_view caption(const LanguageCode& language);
std::string_view projectFilter(const LanguageCode& language);
std::string_view scansFilter(const LanguageCode& language);
std::string scans(const LanguageCode& language, const std::vector<std::string>& names);
// "Clé : A, C, BD, -" with "-" for a question without a right answer.
std::string key(const LanguageCode& language, const std::vector<std::string>& letters);
std::string_view noKey(const LanguageCode& language);
std::string progress(const LanguageCode& language, int read, int count, double perSecond);
std::string_view cancelled(const LanguageCode& language);
std::string_view nothingToRead(const LanguageCode& language);
std::vector<std::string> pageColumns(const LanguageCode& language);
std::string_view problemsColumn(const LanguageCode& language);
std::string_view yes(const LanguageCode& language);
std::string_view no(const LanguageCode& language);
std::string_view nothingToSave(const LanguageCode& language);
std::string fileNotWritten(const LanguageCode& language, std::string_view file, std::string_view reason);
std::string saved(const LanguageCode& language, std::string_view marksFile);
std::string_view marksEditorNotStarted(const LanguageCode& language);

} // namespace correctiontexts
