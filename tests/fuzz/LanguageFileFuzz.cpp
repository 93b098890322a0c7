// The language file as both programs read it at start-up, from the current folder.

#include "FuzzFolder.h"

#include "shared/LanguageFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFuzzFile("language.cfg", data, size);
    LanguageCode code;
    ReadLanguageCode(code);
    return 0;
}
