#include "students/marks/CMarksEditorApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CMarksEditorApp().InitInstance();
    return 0;
}
