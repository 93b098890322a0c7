#pragma once
// File names inside the programs are Windows-1252 texts ("étudiants.txt"); on disk they are in the
// system's encoding, UTF-8. These helpers cross that boundary and know the platform's separator and
// where the running program lives.

#include <filesystem>
#include <string>
#include <string_view>

namespace filenames {

std::filesystem::path nativePath(std::string_view windows1252Name);
// The path as a Windows-1252 text, for showing in messages and keeping in text members.
std::string windows1252Name(const std::filesystem::path& path);
// What follows the last path separator; the whole text when there is none.
std::string_view fileNamePart(std::string_view path);
// The folder of the running executable.
std::filesystem::path programFolder();

} // namespace filenames
