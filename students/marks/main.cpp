#include "shared/ProgramStart.h"
#include "students/marks/CMarksEditorApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (HandleProgramStart(argc, argv, "tarvel-marks"))
        return 0;
    QApplication application(argc, argv);
    CMarksEditorApp().InitInstance();
    return 0;
}
