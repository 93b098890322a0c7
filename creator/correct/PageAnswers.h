#pragma once
// A page read, as a row of the answers file, and the teacher's settled cells applied to it. The row
// holds what the reader saw: the digits, and for each question the letters chosen in alphabetical
// order with "?" in the place of a doubtful box. A settled number or answer replaces what was read
// and leaves no doubt behind; a settled "-" chooses no box. Rows of an earlier answers file keep
// their settled cells when the same page (scan and page) is read again.

#include "creator/answers/AnswersFile.h"
#include "creator/reader/PageReader.h"

#include <string>
#include <vector>

AnsweredPage PageAnswers(std::string_view scan, int page, const PageReading& reading);
// The reading with the row's settled cells in place of what was read.
PageReading SettledReading(const PageReading& reading, const AnsweredPage& row);
// Copies the settled cells of the earlier rows of the same pages into `rows`.
void KeepSettled(std::vector<AnsweredPage>& rows, const AnswersTable& earlier);
