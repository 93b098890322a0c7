#include "shared/WindowedProgram.h"

#include "platform/ui/MessageBoxService.h"
#include "platform/ui/NumericLocale.h"
#include "shared/ProgramStart.h"

#include <QApplication>

int RunWindowedProgram(int argc, char* argv[], const WindowedProgram& program)
{
    const ProgramStart start = HandleProgramStart(argc, argv, program.name);
    if (start.versionPrinted)
        return 0;
    QApplication application(argc, argv);
    ui::keepNumbersInTheCLocale();
    if (program.prepare)
        program.prepare();
    if (!start.workingFolderProblem.empty())
        ui::messageBox(start.workingFolderProblem, program.caption, MessageIcon::Error);
    return program.run();
}
