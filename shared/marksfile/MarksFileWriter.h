#pragma once
// Writes the marks file that the marks editor reads: an HTML table with a header row and one row
// per student, cell by cell as MarksColumns.h lists them, in one language. Names and links are written
// as MarksFileTexts.h says, so that the reader takes each one back whole. An absent row holds the
// absent word, no link, and the mark "0.00" that the editor itself stores for a mark of -1: the
// class average adds every row's mark, absent ones included, so a -1 in the file would lower it.
// The editor finds its way by matching the header word's letters in order, so the bytes before the
// header hold none of them, and a file without identity columns must not hold the first-name header
// word's letters in order anywhere: when it would, its rows are written with empty identity columns
// instead, which the editor reads as "?". The same rows give the same bytes.

#include "shared/LanguageCode.h"
#include "shared/marksfile/MarksColumns.h"
#include "shared/marksfile/MarksRows.h"

#include <string>
#include <vector>

std::string MarksFileBytes(const std::vector<MarksRow>& rows, IdentityColumns identity, const LanguageCode& language);
// "13.50": 20 x right / questions, rounded half up to two decimals.
std::string MarkOutOf20(int right, int questions);
