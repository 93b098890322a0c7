#pragma once
// Finds the system's Times New Roman through fontconfig, for a sheet engine that finds no
// "times.ttf" in its folder. fontconfig always answers with some font, so the answer is taken only
// when it is a TrueType file of Times New Roman itself or of a family that fontconfig's own alias
// rules bind to it or to Times with the same metrics (Liberation Serif on Debian): the sheets'
// texts are laid out by those widths, and an unrelated font would shift them silently.

#include <filesystem>
#include <optional>

// The font file, or nothing when the system has no such font. A fresh fontconfig configuration is
// read at each call, so FONTCONFIG_FILE set by the caller's environment is honoured.
std::optional<std::filesystem::path> FindTimesNewRoman();
