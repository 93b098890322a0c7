#pragma once
// What each windowed program does with its command line and its folder before anything else: --version
// prints "NAME VERSION" and ends the program, and an installed program moves into the working
// folder it shares with the others (see platform/text/WorkingFolder.h).

// True when the program should end at once with status 0 because --version was asked and printed.
// Otherwise the working folder is entered; a failure there is said on standard error and the
// program goes on in the current folder.
bool HandleProgramStart(int argc, const char* const* argv, const char* programName);
