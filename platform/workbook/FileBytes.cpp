#include "platform/workbook/FileBytes.h"

#include "platform/text/FileNames.h"

#include <cstdio>

std::string fileBytes(const std::string& windows1252Path, std::size_t limit)
{
    std::string bytes;
    std::FILE* file = std::fopen(filenames::nativePath(windows1252Path).c_str(), "rb");
    if (!file)
        return bytes;
    char block[65536];
    for (std::size_t count; bytes.size() < limit && (count = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.append(block, count);
    std::fclose(file);
    return bytes.size() > limit ? bytes.substr(0, limit) : bytes;
}
