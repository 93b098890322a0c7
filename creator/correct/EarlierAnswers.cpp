/*
 * Loads the answers file that an earlier reading left and tells the caller whether it may be
 * overwritten. Without a file the result is empty and replaceable; a file that is read gives its
 * table. When reading or parsing fails, one message is shown and the result is marked as not
 * replaceable.
 */
#include "creator/correct/EarlierAnswers.h"

#include "creator/correct/CorrectTexts.h"
#include "creator/engine/EngineTexts.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileReading.h"
#include "shared/ErrorMessage.h"

#include <system_error>

namespace {

// Far above the answers of thousands of pages of a hundred questions.
constexpr std::uintmax_t kLargestAnswersFile = 64 << 20;

} // namespace

EarlierAnswers ReadEarlierAnswers(const std::filesystem::path& file, const LanguageCode& language, MessageSink& messages)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {};
    const std::string name = filenames::windows1252Name(file.filename());
    // The limit passed is 67,108,864 bytes. A failed read shows as an errorNumber other than 0,
    // which is turned into the system's own wording below.
    const FileContents contents = ReadWholeFile(file, kLargestAnswersFile);
    if (contents.errorNumber != 0) {
        const std::error_code reason(contents.errorNumber, std::generic_category());
        showError(messages, AnswersFileKeptText(language, AnswersFileUnreadableText(language, name, SystemReasonText(language, reason))),
            language);
        return { std::nullopt, false };
    }
    AnswersFileProblem problem;
    std::optional<AnswersTable> table = AnswersFile::read(contents.bytes, problem);
    if (!table) {
        showError(messages, AnswersFileKeptText(language, AnswersFile::problemText(language, name, problem)), language);
        return { std::nullopt, false };
    }
    return { std::move(table), true };
}
