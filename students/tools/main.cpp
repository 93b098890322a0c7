#include "shared/WindowedProgram.h"
#include "students/tools/CTarvelApp.h"

int main(int argc, char* argv[])
{
    return RunWindowedProgram(argc, argv, { "tarvel", "Tarvel", {}, [] {
        CTarvelApp().InitInstance();
        return 0;
    } });
}
