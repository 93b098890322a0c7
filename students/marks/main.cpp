#include "platform/ui/MessageBoxService.h"
#include "shared/ProgramStart.h"
#include "students/marks/CMarksEditorApp.h"
#include "students/res/TarvelLook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const ProgramStart start = HandleProgramStart(argc, argv, "tarvel-marks");
    if (start.versionPrinted)
        return 0;
    QApplication application(argc, argv);
    if (!start.workingFolderProblem.empty())
        ui::messageBox(start.workingFolderProblem, kTarvelTitle, MessageIcon::Error);
    CMarksEditorApp().InitInstance();
    return 0;
}
