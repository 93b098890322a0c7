#pragma once
// The project file: nine lines of sheet settings in text mode (CR LF on disk), Windows-1252 bytes:
// questions, answer count, title, individualized, anonymous, output format, N, empty-model name and
// student-number mode. It holds no language, no project name (that is the file's name), no
// correction-model name and no marks. The loader reads numbers as "%d" does; a line that is not a
// number, or a line the file lacks, leaves its setting as it was and is listed in the result.
// Values are not range-checked here: the engine refuses what it cannot draw or write. Choosing the
// file, messages and the dialog's controls are the caller's.

#include "creator/engine/SheetSettings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

struct ProjectLoad {
    bool opened = false;
    std::vector<int> unreadLines; // numbered from 1: not a number, or missing from the file
};

struct ProjectSave {
    bool saved = false;
    std::filesystem::path folder; // where the file was to be written
    std::error_code reason;       // the system's, when the file was not written
    explicit operator bool() const { return saved; }
};

// Writes m_strProjectName + ".ini" in the current folder. True when the file was created and all
// nine lines were written.
ProjectSave SaveProjectFile(const SheetSettings& settings);
ProjectLoad LoadProjectFile(const std::filesystem::path& file, SheetSettings& settings);
// The project name of a chosen file: its name after the last separator, less the last four
// characters (the ".ini").
std::string ProjectNameFromPath(std::string_view windows1252Path);
// The letters of a project name (UTF-8, as typed or as the file is named on disk) that the names of
// its files cannot hold as themselves: those Windows-1252 lacks, which would be written as others
// or as "?", so that two projects would share their files, and "?" itself, which stands for them
// and which no Windows file name may hold.
std::vector<char32_t> LettersFileNamesCannotHold(std::string_view utf8Name);
