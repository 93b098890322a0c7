#pragma once
// What the user's locale says about numbers, for showing cell values the way a spreadsheet shows them.

#include <string>

// The decimal separator of the user's LC_NUMERIC (from LC_ALL, LC_NUMERIC or LANG), in Windows-1252;
// "." when the environment names no locale or one that is not installed.
std::string userDecimalSeparator();
