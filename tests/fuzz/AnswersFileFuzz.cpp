// An answers file as ordalon-correct and the correction window read it. Whatever the reader takes
// must come back the same once written and read again, in every language's header.

#include "creator/answers/AnswersFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AnswersFileProblem problem;
    const std::optional<AnswersTable> table = AnswersFile::read({ reinterpret_cast<const char*>(data), size }, problem);
    if (!table)
        return 0;
    for (const char* code : { "FR", "EN", "ES" }) {
        LanguageCode language;
        language.assign(code);
        const std::optional<AnswersTable> again = AnswersFile::read(AnswersFile::bytes(*table, language), problem);
        if (!again || !(*again == *table))
            std::abort();
    }
    return 0;
}
