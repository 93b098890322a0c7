/*
 * One test, whether the program's own folder can be written, decides between that folder and a
 * shared one. The shared one is looked up by running xdg-user-dir, then from HOME, then from the
 * current folder. Only enterWorkingFolder creates a folder or changes the current one.
 */
#include "platform/text/WorkingFolder.h"

#include "platform/text/FileNames.h"

#include <cstdio>
#include <cstdlib>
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
    return programFolderIsReadOnly() ? installedWorkingFolder() : programFolder();
}

std::error_code enterWorkingFolder()
{
    std::error_code error;
    if (!programFolderIsReadOnly())
        return error;
    const std::filesystem::path folder = installedWorkingFolder();
    std::filesystem::create_directories(folder, error);
    // An existing folder is no error for create_directories, so later starts reach this step too.
    if (!error)
        std::filesystem::current_path(folder, error);
    return error;
}

} // namespace filenames
