#include "creator/res/OrdalonResources.h"
#include "creator/shell/COrdalonApp.h"
#include "creator/shell/ConsoleMessageBoxes.h"
#include "platform/ui/Service.h"
#include "shared/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (HandleProgramStart(argc, argv, "ordalon"))
        return 0;
    QApplication application(argc, argv);
    RegisterOrdalonResources();
    ConsoleMessageBoxes consoleMessages;
    if (qEnvironmentVariableIsSet(ConsoleMessageBoxes::kEnvironmentVariable))
        ui::Service<ui::MessageBoxService>::install(&consoleMessages);
    return COrdalonApp().InitInstance();
}
