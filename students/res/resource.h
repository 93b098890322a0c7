#pragma once
// Numbers of Tarvel's dialogs, controls, pictures, strings and commands.
// The buttons 1 and 2 are ui::IDOK and ui::IDCANCEL of the dialog layer. Control numbers repeat across
// dialogs (1000 is the family name on the main dialog and the report title on the marks editor).

// Dialogs
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_TARVEL_DIALOG = 102;
inline constexpr int IDD_MARKS_EDIT = 130;

// Icon, glyphs and strings
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDB_CROSS = 133;
inline constexpr int IDB_TICK = 134;
inline constexpr int IDS_ABOUTBOX = 101;

// System-menu command of the About entry
inline constexpr int IDM_ABOUTBOX = 16;

// Main dialog 102
inline constexpr int IDC_NAME = 1000;
inline constexpr int IDC_FIRST_NAME = 1001;
inline constexpr int IDC_NUMBER = 1002;
inline constexpr int IDC_SAVE = 1003;
inline constexpr int IDC_BROWSE_EXCEL = 1004;
inline constexpr int IDC_EXCEL_PATH = 1005;
inline constexpr int IDC_NEXT_STUDENT = 1007;
inline constexpr int IDC_CONVERT_ALL = 1008;
inline constexpr int IDC_EDIT_MARKS = 1009;
inline constexpr int IDC_NAME_LABEL = 1022;
inline constexpr int IDC_FIRST_NAME_LABEL = 1023;
inline constexpr int IDC_NUMBER_LABEL = 1024;
inline constexpr int IDC_NEW_STUDENT_LABEL = 1025;
inline constexpr int IDC_STUDENTS_FILE_GROUP = 1026;
inline constexpr int IDC_EXCEL_GROUP = 1027;

// Marks editor 130
inline constexpr int IDC_REPORT_TITLE = 1000;
inline constexpr int IDC_MARKS_FILE_PATH = 1001;
inline constexpr int IDC_MARKS_LIST = 1010;
inline constexpr int IDC_BROWSE_MARKS = 1011;
inline constexpr int IDC_WRITE_PAPER_NUMBER = 1012;
inline constexpr int IDC_RAISE_POINTS = 1013;
inline constexpr int IDC_UPDATE_RAISE = 1015;
inline constexpr int IDC_UPDATE_ROUND = 1016;
inline constexpr int IDC_ROUNDING = 1020;
inline constexpr int IDC_REPORT_TITLE_LABEL = 1022;
inline constexpr int IDC_RAISE_LABEL = 1023;
inline constexpr int IDC_POINTS_LABEL = 1024;
inline constexpr int IDC_ROUNDING_LABEL = 1026;
