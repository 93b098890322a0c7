#include "creator/batch/BatchOptions.h"

#include "shared/ProgramVersion.h"

#include <string_view>

namespace {

bool isLanguage(std::string_view code)
{
    return code == "FR" || code == "EN" || code == "ES";
}

} // namespace

ParsedOptions ParseBatchOptions(int argc, const char* const* argv)
{
    ParsedOptions parsed;
    BatchOptions& options = parsed.options;
    bool projectGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool takesValue = argument == "--language" || argument == "--key";
        if (takesValue && i + 1 >= argc) {
            parsed.error = std::string(argument) + " needs a value.";
            return parsed;
        }
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--language") {
            options.language = argv[++i];
            if (!isLanguage(*options.language)) {
                parsed.error = "The language must be FR, EN or ES, not \"" + *options.language + "\".";
                return parsed;
            }
        } else if (argument == "--key") {
            options.key = argv[++i];
        } else if (argument.starts_with("--") || projectGiven) {
            parsed.error = "Unexpected argument \"" + std::string(argument) + "\".";
            return parsed;
        } else {
            options.project = argument;
            projectGiven = true;
        }
    }
    if (options.help || options.version)
        return parsed;
    if (!projectGiven)
        parsed.error = "No project file is given.";
    else if (options.project.extension() != ".ini")
        parsed.error = "The project file must end in \".ini\": " + options.project.string();
    return parsed;
}

const char* BatchUsage()
{
    return "Usage: ordalon-batch [--language FR|EN|ES] [--key KEY] PROJECT.ini\n"
           "\n"
           "Runs a whole Ordalon generation without a window. The tool works in the project's\n"
           "folder: it reads PROJECT.ini (it never rewrites it), loads times.ttf from that folder\n"
           "(else the system's Times New Roman, such as Liberation Serif),\n"
           "names the empty and correction models after the project as Ordalon does, renders the\n"
           "preview sheet and writes there exactly the image files that Save would write: the empty\n"
           "model, the correction model, the individualized copies (from the students file of the\n"
           "language, read in the project's folder) and the numbered copies, in the project's output\n"
           "format.\n"
           "\n"
           "  --language FR|EN|ES  language of the sheet words, file names and messages; without it,\n"
           "                       language.cfg in the project's folder, else EN.\n"
           "  --key KEY            the right answers, marked as clicks on the preview: one item per\n"
           "                       question, separated by commas, each the letters of its right\n"
           "                       answers, empty for none, for example A,C,BD,,E. A question or\n"
           "                       letter that the sheet does not have is refused.\n"
           "  --help               prints this text.\n"
           "  --version            prints the version.\n"
           "\n"
           "Each file written prints a progress line on standard error, such as [3/40] 00000002.png;\n"
           "the messages of the generation go there too. The exit status is 0 when every file was\n"
           "written, 1 when something failed or a student line gave no copy, 2 for a command-line\n"
           "error.\n";
}

std::string BatchVersion()
{
    return std::string("ordalon-batch ") + kProgramVersion + "\n";
}
