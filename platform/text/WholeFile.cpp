#include "platform/text/WholeFile.h"

#include <cstdio>
#include <system_error>

bool WriteWholeFile(const std::filesystem::path& file, const void* data, std::size_t size)
{
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream)
        return false;
    const bool written = std::fwrite(data, 1, size, stream) == size;
    // Closing flushes the buffer, which is where a full disk often shows first.
    const bool closed = std::fclose(stream) == 0;
    if (written && closed)
        return true;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return false;
}
