#pragma once
// Numbers of Ordalon's dialogs, controls, pictures, strings and commands.
// The buttons 1 and 2 are ui::IDOK and ui::IDCANCEL of the dialog layer. Some control numbers repeat
// across dialogs (1013 is ".bmp" on the main dialog and "Français" on the language dialog).

// Dialogs
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_ORDALON_DIALOG = 102;

// Icon, pictures and strings
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDB_LOGO = 129;
inline constexpr int IDB_QUIT = 130;
inline constexpr int IDB_SAVE = 131;
inline constexpr int IDS_ABOUTBOX = 101;

// System-menu command of the About entry
inline constexpr int IDM_ABOUTBOX = 16;

// Main dialog 102
inline constexpr int IDC_QUESTION_COUNT = 1000;
inline constexpr int IDC_ANSWER_COUNT = 1002;
inline constexpr int IDC_TITLE = 1004;
inline constexpr int IDC_COPY_COUNT = 1005;
inline constexpr int IDC_EMPTY_MODEL_NAME = 1006;
inline constexpr int IDC_QUESTION_COUNT_LABEL = 1007;
inline constexpr int IDC_ANSWER_COUNT_LABEL = 1008;
inline constexpr int IDC_TITLE_LABEL = 1009;
inline constexpr int IDC_INDIVIDUALIZED = 1010;
inline constexpr int IDC_ANONYMOUS = 1011;
inline constexpr int IDC_CORRECTION_MODEL_NAME = 1012;
inline constexpr int IDC_FORMAT_BMP = 1013;
inline constexpr int IDC_FORMAT_JPEG = 1014;
inline constexpr int IDC_FORMAT_TIFF = 1015;
inline constexpr int IDC_FORMAT_TGA = 1016;
inline constexpr int IDC_FORMAT_PNG = 1017;
inline constexpr int IDC_EMPTY_MODEL_LABEL = 1018;
inline constexpr int IDC_MODE_DIGITS = 1019;
inline constexpr int IDC_MODE_DIGIT_BOXES = 1020;
inline constexpr int IDC_MODE_NONE = 1021;
inline constexpr int IDC_TABS = 1022;
inline constexpr int IDC_COPY_COUNT_LABEL = 1023;
inline constexpr int IDC_N_VALUE_LABEL = 1024;
inline constexpr int IDC_FORMAT_GROUP = 1025;
inline constexpr int IDC_PROGRESS = 1026;
inline constexpr int IDC_CORRECTION_MODEL_LABEL = 1027;
inline constexpr int IDC_PRINT = 1028;
inline constexpr int IDC_PREVIEW_SLIDER = 1030;
inline constexpr int IDC_PROJECT_NAME_LABEL = 1033;
inline constexpr int IDC_PROJECT_NAME = 1034;
inline constexpr int IDC_LOAD_PROJECT = 1035;

// Language dialog 136, shared with Tarvel
#include "shared/languagedialog/LanguageDialogIds.h"

// About box 100
inline constexpr int IDC_LOGO = 129;
inline constexpr int IDC_ADVERTISEMENT = 1038;
