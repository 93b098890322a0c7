#pragma once
// Why a file of the marks editor could not be opened, created or written: the system's error number
// and the file's path, worded as one sentence in the interface language that names the file and the
// reason, for a message box.

#include "platform/text/FileWriting.h"
#include "shared/LanguageCode.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class FileAction {
    Open,
    Create,
    Write,
    Replace, // the file has the read-only attribute
};

struct CFileError {
    FileAction action = FileAction::Open;
    int errorNumber = 0;
    std::filesystem::path path;

    std::string Text(const LanguageCode& language) const;
};

// The error that a step of writing the file gave, if any.
std::optional<CFileError> FileErrorOf(const filewriting::WriteResult& result, const std::filesystem::path& path);
