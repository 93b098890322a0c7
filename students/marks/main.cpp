/*
 * Runs the marks editor as a program of its own, handing the shared runner its name, title, help
 * text and a function to call with the files.
 */
#include "shared/WindowedProgram.h"
#include "students/marks/CMarksEditorApp.h"
#include "students/res/TarvelLook.h"

int main(int argc, char* argv[])
{
    return RunWindowedProgram(argc, argv, { "tarvel-marks", kTarvelTitle,
        "Opens Tarvel's marks editor: it reads the marks file that ordalon-correct writes, lets\n"
        "the teacher correct names and marks, raise or round them, and writes the final report\n"
        "with the class statistics. \"tarvel-marks FILE\" opens that marks file at once.\n",
        {}, [](const std::vector<std::filesystem::path>& files) {
        // Files after the first are ignored; with none, nullopt goes in.
        CMarksEditorApp().InitInstance(files.empty() ? std::nullopt : std::optional(files.front()));
        return 0;
    } });
}
