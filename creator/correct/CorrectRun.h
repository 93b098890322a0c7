#pragma once
// One run of ordalon-correct once its command line is understood: it changes into the project's
// folder, chooses the language, loads the project file, starts the sheet engine, takes the key
// from the correction model (or marks --key on a sheet of its own), reads every page of every scan
// on --jobs threads, marks them, adds the students of the students file without a scan as absent,
// and writes the marks file under a temporary name that it renames once complete. The result is
// the process's exit status: 0 when every page was read and the file written, 1 otherwise.

#include "creator/batch/ConsoleReporter.h"
#include "creator/correct/CorrectOptions.h"

int RunCorrection(const CorrectOptions& options, ConsoleReporter& reporter);
