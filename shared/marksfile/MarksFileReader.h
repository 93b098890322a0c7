#pragma once
// Reads the rows of a marks file, the correcting program's HTML page, through the scanner's
// patterns in the interface language, walking the columns of MarksColumns.h; nothing checks that a
// cell holds what its place says. The reader finds the table by the first-name title, else by the
// verdict title; a row cut by the end of the file is dropped. What becomes of the rows is left to
// the caller (the marks editor's table).

#include "shared/LanguageCode.h"
#include "shared/marksfile/MarksColumns.h"
#include "shared/marksfile/MarksRows.h"

#include <functional>

class CMarksFileScanner;

// Hands every complete row to `take`, in the file's order, and returns whether the file has identity
// columns: Without when the first-name title was not found, whether or not the verdict one was.
IdentityColumns ReadMarksFileRows(CMarksFileScanner& scanner, const LanguageCode& language,
    const std::function<void(MarksFileRow&& row)>& take);
