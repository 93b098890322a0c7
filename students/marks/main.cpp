/*
 * Runs the marks editor application inside the shared windowed-program wrapper; the body always
 * returns 0.
 */
#include "shared/WindowedProgram.h"
#include "students/marks/CMarksEditorApp.h"
#include "students/res/TarvelLook.h"

int main(int argc, char* argv[])
{
    return RunWindowedProgram(argc, argv, { "tarvel-marks", kTarvelTitle, {}, [] {
        CMarksEditorApp().InitInstance();
        return 0;
    } });
}
