// The project file's save as a program of its own, so that a test can kill it or fill its disk at a
// chosen byte (see tests/support/faults): it writes PROJECT.ini in the current folder with the
// default settings of an English start and the given title.
//
//     save-project PROJECT TITLE
//
// The exit status is 0 when the file was written.

#include "creator/engine/ProjectFile.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: save-project PROJECT TITLE\n");
        return 2;
    }
    LanguageCode english;
    english.assign("EN");
    SheetSettings settings = DefaultSheetSettings(english);
    settings.m_strProjectName = argv[1];
    settings.m_strTitle = argv[2];
    return SaveProjectFile(settings) ? 0 : 1;
}
