#include "platform/text/WorkingFolder.h"

#include "platform/text/FileNames.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace filenames {

namespace {

constexpr const char* kFolderName = "Ordalon";

std::filesystem::path homeFolder()
{
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

// The desktop's documents folder, which the user may have renamed or moved; empty when the tool
// that knows it is missing or says nothing useful.
std::filesystem::path documentsFolder()
{
    FILE* tool = ::popen("xdg-user-dir DOCUMENTS 2>/dev/null", "r");
    if (!tool)
        return {};
    std::string answer;
    char buffer[512];
    // An answer longer than the buffer arrives in pieces and is joined here.
    while (std::fgets(buffer, sizeof buffer, tool))
        answer += buffer;
    ::pclose(tool);
    // A line end left in place would become part of the folder's name.
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r'))
        answer.pop_back();
    const std::filesystem::path folder(answer);
    // An empty answer is not absolute either, so a missing tool also ends in the empty path.
    return folder.is_absolute() ? folder : std::filesystem::path();
}

// The folder that enterWorkingFolder entered. Once the program works there, the rules that chose it
// would give another answer: a home folder that is missing falls back on the current folder, which
// is then the working folder itself.
std::optional<std::filesystem::path>& enteredFolder()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

} // namespace

bool programFolderIsReadOnly()
{
    return ::access(programFolder().c_str(), W_OK) != 0;
}

std::filesystem::path installedWorkingFolder()
{
    const std::filesystem::path documents = documentsFolder();
    return (documents.empty() ? homeFolder() : documents) / kFolderName;
}

std::filesystem::path filesFolder()
{
    if (const auto& entered = enteredFolder())
        return *entered;
    return programFolderIsReadOnly() ? installedWorkingFolder() : programFolder();
}

std::error_code enterWorkingFolder()
{
    std::error_code error;
    if (!programFolderIsReadOnly())
        return error;
    const std::filesystem::path folder = std::filesystem::absolute(installedWorkingFolder(), error);
    if (!error)
        std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (!error)
        enteredFolder() = folder;
    return error;
}

} // namespace filenames
