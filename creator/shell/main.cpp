#include "creator/res/OrdalonResources.h"
#include "creator/shell/COrdalonApp.h"
#include "creator/shell/ConsoleMessageBoxes.h"
#include "platform/ui/Service.h"
#include "shared/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const ProgramStart start = HandleProgramStart(argc, argv, "ordalon");
    if (start.versionPrinted)
        return 0;
    QApplication application(argc, argv);
    RegisterOrdalonResources();
    ConsoleMessageBoxes consoleMessages;
    if (qEnvironmentVariableIsSet(ConsoleMessageBoxes::kEnvironmentVariable))
        ui::Service<ui::MessageBoxService>::install(&consoleMessages);
    if (!start.workingFolderProblem.empty())
        ui::messageBox(start.workingFolderProblem, "Ordalon", MessageIcon::Error);
    return COrdalonApp().InitInstance();
}
