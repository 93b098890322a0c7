#pragma once
// The settings that drive a sheet and a generation, as the main dialog holds them and the project
// file stores them. Texts are Windows-1252. The members start with the values the main dialog has
// once initialised; the texts that depend on the language come from DefaultSheetSettings. Nothing
// here checks ranges: SheetSettingsProblem says which values the layout cannot hold.

#include "shared/LanguageCode.h"

#include <string>

// The values of m_nStudentNumberMode: the index of the mode button checked.
namespace StudentNumberMode {
inline constexpr int kNoneChecked = -1;      // the main dialog before its initialisation
inline constexpr int kHandwrittenDigits = 0; // a box per digit, pre-written on numbered and individualized copies
inline constexpr int kDigitsWithBoxes = 1;   // a grid of ten boxes per digit, one filled in each column
inline constexpr int kNoRecognition = 2;     // the foot of the sheet stays empty
}

// The values of m_nOutputFormat, in the order of the format buttons.
namespace OutputFormatSetting {
inline constexpr int kBmp = 0;
inline constexpr int kJpeg = 1;
inline constexpr int kTiff = 2;
inline constexpr int kTga = 3;
inline constexpr int kPng = 4;
}

struct SheetSettings {
    int m_nQuestionCount = 100;
    std::string m_strAnswerCount = "5";
    std::string m_strTitle;
    int m_nStudentNumberMode = StudentNumberMode::kDigitsWithBoxes;
    int m_bAnonymous = 0;
    int m_nCopyCount = 0;
    int m_bIndividualized = 0;
    int m_nOutputFormat = OutputFormatSetting::kBmp;
    std::string m_strEmptyModelName;
    std::string m_strCorrectionModelName;
    std::string m_strProjectName;
};

// The settings of a freshly started main dialog in this language: title meaning "no title",
// project name and the initial empty-model name; the correction-model name stays empty.
SheetSettings DefaultSheetSettings(const LanguageCode& language);
// Both model names from the project name and the language's suffixes.
void DeriveModelNames(SheetSettings& settings, const LanguageCode& language);
