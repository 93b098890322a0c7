/*
 * Gives the correcting window's template and its controls one integer each, shared by whatever
 * code has to name them. The control ids run from 3001 to 3018 without a gap or repeat, so a new
 * one here continues at 3019.
 */
#pragma once
// The ids of the correcting window's template.

inline constexpr int IDD_CORRECTION = 300;
inline constexpr int IDC_CHOOSE_PROJECT = 3001;
inline constexpr int IDC_PROJECT = 3002;
inline constexpr int IDC_ADD_SCANS = 3003;
inline constexpr int IDC_SCANS = 3004;
inline constexpr int IDC_KEY_SHOWN = 3005;
inline constexpr int IDC_KEY_LABEL = 3006;
inline constexpr int IDC_KEY = 3007;
inline constexpr int IDC_READ = 3008;
inline constexpr int IDC_STOP_READING = 3009;
inline constexpr int IDC_PROGRESS = 3010;
inline constexpr int IDC_PROGRESS_TEXT = 3011;
inline constexpr int IDC_PAGES = 3012;
inline constexpr int IDC_PROBLEMS = 3013;
inline constexpr int IDC_NUMBER_LABEL = 3014;
inline constexpr int IDC_NUMBER = 3015;
inline constexpr int IDC_NEXT_DOUBT = 3016;
inline constexpr int IDC_SAVE = 3017;
inline constexpr int IDC_ADD_FOLDER = 3018;
