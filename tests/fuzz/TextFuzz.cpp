// The text layer: both conversions between Windows-1252 and UTF-8, and a text file read by lines
// and by words as every reader above it does.

#include "FuzzFolder.h"

#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Every Windows-1252 byte survives the round trip through UTF-8.
    if (cp1252::fromUtf8(cp1252::toUtf8(bytes)) != bytes)
        __builtin_trap();
    cp1252::fromUtf8(bytes);

    const auto path = WriteFuzzFile("text.txt", data, size);
    TextFile file;
    if (!file.open(path, TextFile::Mode::Read))
        return 0;
    std::string line;
    while (file.readLine(line)) {
    }
    file.rewind();
    std::string word;
    while (file.readWord(word)) {
    }
    return 0;
}
