// ordalon-batch's command line, its arguments separated by zero bytes, and the answer key it names
// checked against a project's layout, as the tool does before it marks anything.

#include "creator/batch/AnswerKey.h"
#include "creator/batch/BatchOptions.h"
#include "SheetFont.h"

#include "creator/engine/SettingsCheck.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments { "ordalon-batch" };
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Running while start <= size keeps empty arguments: "a", zero, "b", zero gives "a", "b" and
    // "", and an empty input gives one "". Without a further zero, end is the size, so the next
    // start passes it and the loop ends.
    for (std::size_t start = 0; start <= bytes.size();) {
        const auto end = std::min(bytes.find('\0', start), bytes.size());
        arguments.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // The pointers are taken once arguments has stopped growing, since a reallocation would leave
    // them dangling.
    std::vector<const char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(argument.c_str());
    // The closing null is not counted in the size passed below, as with main's argv.
    argv.push_back(nullptr);
    const ParsedOptions parsed = ParseBatchOptions(static_cast<int>(arguments.size()), argv.data());
    if (!parsed.error.empty() || !parsed.options.key)
        return 0;

    LanguageCode language;
    language.assign(parsed.options.language.value_or("EN"));
    SheetSettings settings = DefaultSheetSettings(language);
    for (const int questions : { 2, 37, 100 }) {
        settings.m_nQuestionCount = questions;
        for (const char* answers : { "1", "5", "6", "x" }) {
            settings.m_strAnswerCount = answers;
            // A layout is built only from settings that pass this check.
            if (SheetSettingsProblem(settings, language, SheetFont()))
                continue;
            const SheetLayout layout(settings);
            // The answer is dropped: the run only has to get through both length rules.
            for (const KeyLength length : { KeyLength::UpToTheSheets, KeyLength::EveryQuestion })
                AnswerKey(*parsed.options.key).problem(layout, length, language);
        }
    }
    return 0;
}
