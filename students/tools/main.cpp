#include "shared/ProgramStart.h"
#include "students/tools/CTarvelApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (HandleProgramStart(argc, argv, "tarvel"))
        return 0;
    QApplication application(argc, argv);
    CTarvelApp().InitInstance();
    return 0;
}
