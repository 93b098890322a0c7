#pragma once
// One run of ordalon-batch once its command line is understood: it changes into the project's
// folder, chooses the language, loads the project file, starts the sheet engine, names the models
// after the project, renders the preview, marks the key and writes the files as Save does, and
// with --pdf the PDF of every sheet. It never writes the project file. The result is the
// process's exit status: 0 when every file was written, 1 otherwise.

#include "creator/batch/BatchOptions.h"
#include "creator/batch/ConsoleReporter.h"

int RunBatch(const BatchOptions& options, ConsoleReporter& reporter);
