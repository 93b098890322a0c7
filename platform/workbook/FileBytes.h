#pragma once
// The bytes of a file named in Windows-1252, read through a C stream, which reports a folder or an
// unreadable file as a short read rather than by throwing.

#include <cstddef>
#include <string>

// At most limit bytes from the start of the file; none when it cannot be opened.
std::string fileBytes(const std::string& windows1252Path, std::size_t limit = std::string::npos);
