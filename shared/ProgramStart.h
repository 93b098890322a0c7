#pragma once
// What each windowed program does with its command line and its folder before anything else: --help
// prints the program's usage and --version "NAME VERSION", and either ends the program; an installed
// program moves into the working folder it shares with the others (see platform/text/WorkingFolder.h).

#include <string>
#include <string_view>

struct ProgramStart {
    // --version was asked and printed: the program ends at once with status 0.
    bool versionPrinted = false;
    // --help was asked and the usage printed: the program ends at once with status 0.
    bool usagePrinted = false;
    // The working folder could not be made or entered, said in French, English and Spanish (the
    // language file is in that folder, so the user's language is not known yet), Windows-1252; the
    // program goes on in the current folder. Empty when all went well.
    std::string workingFolderProblem;
};

// Also writes the working folder's problem on standard error, for a program started from a terminal.
// The first of --help and --version on the command line is answered, on standard output.
ProgramStart HandleProgramStart(int argc, const char* const* argv, const char* programName, std::string_view usage = {});
