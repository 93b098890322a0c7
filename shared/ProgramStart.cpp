#include "shared/ProgramStart.h"

#include "platform/text/WorkingFolder.h"
#include "shared/ProgramVersion.h"

#include <cstdio>
#include <string>
#include <string_view>

bool HandleProgramStart(int argc, const char* const* argv, const char* programName)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::printf("%s %s\n", programName, kProgramVersion);
            return true;
        }
    }
    const std::string problem = filenames::enterWorkingFolder();
    if (!problem.empty())
        std::fprintf(stderr, "%s: %s\n", programName, problem.c_str());
    return false;
}
