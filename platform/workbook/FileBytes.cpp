#include "platform/workbook/FileBytes.h"

#include "platform/text/FileNames.h"
#include "platform/text/FileReading.h"

#include <cstdio>

std::string fileBytes(const std::string& windows1252Path, std::size_t limit)
{
    std::string bytes;
    // Only a regular file opens: a pipe or a device named as a class list would wait for ever.
    int errorNumber = 0;
    std::FILE* file = OpenRegularFile(filenames::nativePath(windows1252Path), FileOpening::Read, errorNumber);
    if (!file)
        return bytes;
    char block[65536];
    for (std::size_t count; bytes.size() < limit && (count = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.append(block, count);
    std::fclose(file);
    return bytes.size() > limit ? bytes.substr(0, limit) : bytes;
}
