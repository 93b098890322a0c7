#include "students/tools/CTarvelApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CTarvelApp().InitInstance();
    return 0;
}
