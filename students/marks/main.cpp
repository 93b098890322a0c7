#include "shared/WindowedProgram.h"
#include "students/marks/CMarksEditorApp.h"

int main(int argc, char* argv[])
{
    return RunWindowedProgram(argc, argv, { "tarvel-marks", "Tarvel", {}, [] {
        CMarksEditorApp().InitInstance();
        return 0;
    } });
}
