#pragma once
// The settings that drive a sheet and a generation, as the main dialog holds them and the project
// file stores them. Texts are Windows-1252. The members start with the values the main dialog has
// once initialised; the texts that depend on the language come from DefaultSheetSettings. Nothing
// here checks ranges: SheetSettingsProblem says which values the layout cannot hold.

#include "shared/LanguageCode.h"

#include <string>

struct SheetSettings {
    int m_nQuestionCount = 100;
    std::string m_strAnswerCount = "5";
    std::string m_strTitle;
    int m_nStudentNumberMode = 1; // 0 digits, 1 digit boxes, 2 none
    int m_bAnonymous = 0;
    int m_nCopyCount = 0;
    int m_bIndividualized = 0;
    int m_nOutputFormat = 0; // 0 BMP, 1 JPEG, 2 TIFF, 3 TGA, 4 PNG
    std::string m_strEmptyModelName;
    std::string m_strCorrectionModelName;
    std::string m_strProjectName;
};

// The settings of a freshly started main dialog in this language: title meaning "no title",
// project name and the initial empty-model name; the correction-model name stays empty.
SheetSettings DefaultSheetSettings(const LanguageCode& language);
// Both model names from the project name and the language's suffixes.
void DeriveModelNames(SheetSettings& settings, const LanguageCode& language);
