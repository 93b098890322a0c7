#pragma once
// Numbers of the language dialog that both programs open, of its flags and of the window-menu command
// that opens it. They keep clear of both programs' own numbers.

inline constexpr int IDD_LANGUAGE = 136;
inline constexpr int IDB_FLAG_FRANCE = 137;
inline constexpr int IDB_FLAG_SPAIN = 138;
inline constexpr int IDB_FLAG_BRITAIN = 139;

inline constexpr int IDC_FRENCH = 1013;
inline constexpr int IDC_ENGLISH = 1014;
inline constexpr int IDC_SPANISH = 1015;

// A system command: its low four bits are the system's own (see ui::sysCommandId).
inline constexpr int IDM_LANGUAGE = 32;
