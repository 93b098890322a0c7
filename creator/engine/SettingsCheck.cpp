#include "creator/engine/SettingsCheck.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/SheetLayout.h"

namespace {

constexpr int kFewestQuestions = 2;
constexpr int kMostQuestions = 100;
constexpr int kMostAnswers = 6;

} // namespace

std::optional<std::string_view> SheetSettingsProblem(const SheetSettings& settings, const LanguageCode& language)
{
    if (settings.m_nQuestionCount < kFewestQuestions || settings.m_nQuestionCount > kMostQuestions)
        return QuestionCountText(language);
    if (AnswerCountValue(settings.m_strAnswerCount) > kMostAnswers)
        return AnswerCountText(language);
    return std::nullopt;
}
