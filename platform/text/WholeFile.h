#pragma once
// Writes a file's whole content at once, for the image files of a generation. False when the file
// could not be created or fully written (unwritable folder, full disk); a file that was opened and
// then cut short is removed, so that no half-written file is left under that name. A file that
// cannot be opened is left as it was.

#include <cstddef>
#include <filesystem>

bool WriteWholeFile(const std::filesystem::path& file, const void* data, std::size_t size);
