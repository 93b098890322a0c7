/*
 * Starts the program: it describes Ordalon to the shared runner, which gets one function that
 * prepares resources and message boxes and another that runs the dialog.
 */
#include "creator/res/OrdalonResources.h"
#include "creator/shell/COrdalonApp.h"
#include "creator/shell/ConsoleMessageBoxes.h"
#include "platform/ui/Service.h"
#include "shared/WindowedProgram.h"

#include <QtGlobal>

int main(int argc, char* argv[])
{
    // Declared outside the runner because install keeps only its address.
    ConsoleMessageBoxes consoleMessages;
    return RunWindowedProgram(argc, argv,
        { "ordalon", "Ordalon",
            "Draws the answer sheets of a multiple-choice exam held on paper, lets the teacher\n"
            "click the right answers into a correction model, prints, and writes the project file,\n"
            "the models and the numbered or individualized copies as image files.\n",
            [&consoleMessages] {
                RegisterOrdalonResources();
                // Only the variable's presence counts; even an empty value selects the console.
                if (qEnvironmentVariableIsSet(ConsoleMessageBoxes::kEnvironmentVariable))
                    ui::Service<ui::MessageBoxService>::install(&consoleMessages);
            },
            [](const auto&) { return COrdalonApp().InitInstance(); } });
}
