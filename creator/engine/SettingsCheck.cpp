/*
 * Checks the settings in a fixed order and returns the text of the first problem only. The counts
 * are tested before a SheetLayout is built from them, and the title is then measured against that
 * layout's corner marks.
 */
#include "creator/engine/SettingsCheck.h"

#include "creator/engine/EngineTexts.h"
#include "creator/engine/SheetLayout.h"
#include "platform/ttf/TrueTypeFont.h"

namespace {

constexpr int kFewestQuestions = 2;
constexpr int kMostQuestions = 100;
constexpr int kMostAnswers = 5;

// The title is centred as the sheet draws it; it fits when it stays clear of both top corner marks.
bool titleFits(std::string_view title, const SheetLayout& layout, TrueTypeFont& font)
{
    const TextPlace place = SheetLayout::titlePlace();
    font.setPixelSize(place.pixelSize);
    const int width = font.textWidth(title);
    // A width of 101 puts left 50 pixels before the centre and the last pixel, left + width - 1,
    // 50 after it.
    const int left = place.position.x - width / 2;
    const auto marks = layout.cornerMarks();
    return left > marks[0].x2 && left + width - 1 < marks[1].x1;
}

std::string longestFittingTitle(std::string_view title, const SheetLayout& layout, TrueTypeFont& font)
{
    // Cuts one character at a time from the end and measures again; the result may be empty.
    while (!title.empty() && !titleFits(title, layout, font))
        title.remove_suffix(1);
    return std::string(title);
}

} // namespace

std::optional<std::string> SheetSettingsProblem(
    const SheetSettings& settings, const LanguageCode& language, TrueTypeFont& font)
{
    if (settings.m_nQuestionCount < kFewestQuestions || settings.m_nQuestionCount > kMostQuestions)
        return std::string(QuestionCountText(language));
    if (AnswerCountValue(settings.m_strAnswerCount) > kMostAnswers)
        return std::string(AnswerCountText(language));
    const SheetLayout layout(settings);
    // A setting that means no title is not measured, as drawTitle draws nothing for it.
    if (!IsNoTitle(settings.m_strTitle) && !titleFits(settings.m_strTitle, layout, font))
        return TitleTooWideText(language, longestFittingTitle(settings.m_strTitle, layout, font));
    if (settings.m_strProjectName.empty())
        return std::string(EmptyProjectNameText(language));
    return std::nullopt;
}
