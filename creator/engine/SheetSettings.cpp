/*
 * Fills in the settings' language-dependent texts: the start values, and later the model names
 * built from the project name.
 */
#include "creator/engine/SheetSettings.h"

#include "creator/engine/EngineTexts.h"

SheetSettings DefaultSheetSettings(const LanguageCode& language)
{
    SheetSettings settings;
    settings.m_strTitle = DefaultTitle(language);
    settings.m_strEmptyModelName = DefaultEmptyModelName(language);
    settings.m_strProjectName = DefaultProjectName(language);
    return settings;
}

// Overwrites both model names, so the project name must be set before the call.
void DeriveModelNames(SheetSettings& settings, const LanguageCode& language)
{
    settings.m_strEmptyModelName = settings.m_strProjectName + std::string(EmptyModelSuffix(language));
    settings.m_strCorrectionModelName = settings.m_strProjectName + std::string(CorrectionModelSuffix(language));
}
