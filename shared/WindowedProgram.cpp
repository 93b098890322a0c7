/*
 * Takes a program from its command line to its exit status, which is 0 after --help or --version
 * and otherwise what run returns. The order of the steps matters: the start folder is noted before
 * the working folder is entered, and the operands are read once QApplication has taken its options
 * out of argv.
 */
#include "shared/WindowedProgram.h"

#include "platform/ui/MessageBoxService.h"
#include "platform/ui/NumericLocale.h"
#include "shared/ProgramStart.h"

#include <QApplication>

#include <string>

namespace {

// What QApplication left of the command line once it took its own options, without this start's.
std::vector<std::filesystem::path> Operands(int argc, char* argv[], const std::filesystem::path& startFolder)
{
    std::vector<std::filesystem::path> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An absolute operand replaces the start folder in the join. Started in /home/a,
        // "../b/x.txt" becomes /home/b/x.txt.
        if (!argument.empty() && argument.front() != '-')
            operands.push_back((startFolder / std::filesystem::path(argument)).lexically_normal());
    }
    return operands;
}

// The text of --help: the usage line, the summary, where the program works and its options.
std::string WindowedProgramUsage(const WindowedProgram& program)
{
    std::string usage = std::string("Usage: ") + program.name + " [--help | --version]\n\n";
    usage += program.summary;
    usage += "\n"
             "Its texts are in the language whose code (FR, EN or ES) language.cfg holds, in the\n"
             "folder it is started from or, once installed, in Ordalon in the documents folder\n"
             "(~/Documents/Ordalon), made at the first start. The language entry of the window\n"
             "menu (Alt+Space) changes it.\n"
             "\n"
             "  --help     prints this text and ends.\n"
             "  --version  prints the version and ends.\n";
    return usage;
}

} // namespace

int RunWindowedProgram(int argc, char* argv[], const WindowedProgram& program)
{
    // With an error code current_path does not throw; if it fails, startFolder is empty and
    // relative operands stay relative.
    std::error_code noFolder;
    const std::filesystem::path startFolder = std::filesystem::current_path(noFolder);
    const ProgramStart start = HandleProgramStart(argc, argv, program.name, WindowedProgramUsage(program));
    if (start.versionPrinted || start.usagePrinted)
        return 0;
    // QApplication takes argc by reference and lowers it as it removes its options, so Operands
    // sees only what is left.
    QApplication application(argc, argv);
    ui::keepNumbersInTheCLocale();
    // prepare may be left empty, but run must be set: calling an empty std::function throws.
    if (program.prepare)
        program.prepare();
    if (!start.workingFolderProblem.empty())
        ui::messageBox(start.workingFolderProblem, program.caption, MessageIcon::Error);
    return program.run(Operands(argc, argv, startFolder));
}
