/*
 * Answers --version or --help, or else enters the working folder and reports a failure to do so.
 * The arguments are scanned first, so a run that only prints leaves the folder untouched. A
 * failure does not stop the start: it goes back to the caller as text for a window.
 */
#include "shared/ProgramStart.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/WorkingFolder.h"
#include "shared/ProgramVersion.h"

#include <cstdio>
#include <string_view>

namespace {

std::string WorkingFolderProblem(const std::filesystem::path& folder, const std::error_code& error)
{
    const std::string name = filenames::windows1252Name(folder);
    const std::string reason = error.message();
    std::string text("Le dossier de travail \""_w1252);
    text += name;
    text += "\" ne peut pas être utilisé : "_w1252;
    text += reason + ".\nThe working folder \"" + name + "\" cannot be used: " + reason
        + ".\nLa carpeta de trabajo \"" + name + "\" no se puede usar: " + reason + ".";
    return text;
}

} // namespace

ProgramStart HandleProgramStart(int argc, const char* const* argv, const char* programName, std::string_view usage)
{
    ProgramStart start;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::printf("%s %s\n", programName, kProgramVersion);
            start.versionPrinted = true;
            return start;
        }
        // Without a usage text --help is passed over, and a later --version is still answered.
        if (std::string_view(argv[i]) == "--help" && !usage.empty()) {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            start.usagePrinted = true;
            return start;
        }
    }
    if (const std::error_code error = filenames::enterWorkingFolder()) {
        const std::filesystem::path folder = filenames::installedWorkingFolder();
        start.workingFolderProblem = WorkingFolderProblem(folder, error);
        // Standard error gets the path as the system spells it; only the returned text needs the
        // Windows-1252 name.
        std::fprintf(stderr, "%s: the working folder %s cannot be used: %s.\n", programName, folder.c_str(), error.message().c_str());
    }
    return start;
}
