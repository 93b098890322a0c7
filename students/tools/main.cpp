/*
 * Hands RunWindowedProgram a callback that runs a temporary CTarvelApp and then returns 0.
 */
#include "shared/WindowedProgram.h"
#include "students/tools/CTarvelApp.h"
#include "students/res/TarvelLook.h"

int main(int argc, char* argv[])
{
    return RunWindowedProgram(argc, argv, { "tarvel", kTarvelTitle, {}, [] {
        CTarvelApp().InitInstance();
        return 0;
    } });
}
