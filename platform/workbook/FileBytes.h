#pragma once
// The bytes of a file named in Windows-1252. A folder, a pipe, a device or an unreadable file gives
// no bytes rather than an exception or a wait.

#include <cstddef>
#include <string>

// At most limit bytes from the start of the file; none when it cannot be opened.
std::string fileBytes(const std::string& windows1252Path, std::size_t limit = std::string::npos);
