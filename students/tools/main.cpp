/*
 * Hands the shared runner the program's name, title and description, with a callback that starts
 * the application object and returns 0 after InitInstance.
 */
#include "shared/WindowedProgram.h"
#include "students/tools/CTarvelApp.h"
#include "students/res/TarvelLook.h"

int main(int argc, char* argv[])
{
    return RunWindowedProgram(argc, argv, { "tarvel", kTarvelTitle,
        "Builds the class list that Ordalon reads for its individualized copies (the students\n"
        "file), by hand or from a class list (.xls, .xlsx, .ods or .csv).\n",
        {}, [](const auto&) {
        CTarvelApp().InitInstance();
        return 0;
    } });
}
