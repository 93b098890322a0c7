/*
 * Hands RunWindowedProgram the program's names, a setup step and the step that runs the
 * application.
 */
#include "creator/res/OrdalonResources.h"
#include "creator/shell/COrdalonApp.h"
#include "creator/shell/ConsoleMessageBoxes.h"
#include "platform/ui/Service.h"
#include "shared/WindowedProgram.h"

#include <QtGlobal>

int main(int argc, char* argv[])
{
    // Declared here, not in the setup step, because the installed service is a pointer to it.
    ConsoleMessageBoxes consoleMessages;
    return RunWindowedProgram(argc, argv,
        { "ordalon", "Ordalon",
            [&consoleMessages] {
                RegisterOrdalonResources();
                if (qEnvironmentVariableIsSet(ConsoleMessageBoxes::kEnvironmentVariable))
                    ui::Service<ui::MessageBoxService>::install(&consoleMessages);
            },
            [] { return COrdalonApp().InitInstance(); } });
}
