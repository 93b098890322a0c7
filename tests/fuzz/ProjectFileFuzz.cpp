// A project file as Ordalon and ordalon-batch load it, then the checks and the layout that every
// path runs before it draws anything.

#include "creator/engine/ProjectFile.h"
#include "FuzzFolder.h"
#include "SheetFont.h"

#include "creator/engine/SettingsCheck.h"
#include "creator/engine/SheetLayout.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = WriteFuzzFile("Projet.ini", data, size);
    LanguageCode language;
    language.assign("FR");
    SheetSettings settings = DefaultSheetSettings(language);
    if (!LoadProjectFile(path, settings).opened)
        return 0;
    settings.m_strProjectName = ProjectNameFromPath("Projet.ini");
    DeriveModelNames(settings, language);
    if (!SheetSettingsProblem(settings, language, SheetFont()))
        SheetLayout layout(settings);
    return 0;
}
