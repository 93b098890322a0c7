#pragma once
// The texts and captions of the marks editor's message boxes in the interface language.

#include "shared/LanguageCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace markmessages {

inline constexpr std::string_view kProgramTitle = "Tarvel";

std::string_view MarkOutOfRange(const LanguageCode& language);
std::string_view MarksUpdated(const LanguageCode& language);
std::string_view ReportNotEditable(const LanguageCode& language);
std::string_view SuccessCaption(const LanguageCode& language);
std::string RowsLeftOut(const LanguageCode& language, int count);
// The students of the file whose marks are not numbers, each as its number and its mark.
std::string MarksNotNumbers(const LanguageCode& language, std::string_view students);
std::string_view PointsNotNumber(const LanguageCode& language);
// The end message of Save with the report's full path on a line of its own.
std::string OperationFinished(const LanguageCode& language, std::string_view reportPath);
std::string_view UnsavedChanges(const LanguageCode& language);
// The question before a report that this run did not write is replaced, and its three answers.
std::string ReplaceReport(const LanguageCode& language, std::string_view reportPath);
std::vector<std::string> ReplaceReportAnswers(const LanguageCode& language);

} // namespace markmessages
