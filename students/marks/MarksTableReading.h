#pragma once
// Reads the rows of a marks file into the marks table, and numbers the papers. Rows are appended to
// those the table holds already; how a row is read is the marks-file module's (MarksFileReader).
// Filling the list afterwards is left to the caller (CMarkListing).

#include "shared/LanguageCode.h"

class CMarksFileScanner;
class CMarkTable;

struct MarksReading {
    // False when the first-name header word was not found, whether or not the verdict one was.
    bool bHasIdentity = false;
    // Complete rows found after the table was full; they were not read into it.
    int nRowsLeftOut = 0;
};

MarksReading AppendMarksFileRows(CMarksFileScanner& scanner, CMarkTable& table, const LanguageCode& language);
// Each present row gets 1 plus the number of present rows whose scan link is lower, byte by byte,
// over the whole table, as four digits; an absent row gets "~".
void NumberPapers(CMarkTable& table);
