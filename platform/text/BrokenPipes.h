#pragma once
// A command-line tool whose standard error is a pipe that its reader has closed (`ordalon-batch …
// 2>&1 | head -3`) would be ended by the system at its next line, midway through its files.
// Ignoring that signal turns the line into a write that fails, which the tool takes as a line that
// nobody reads, and the run goes on to write its files whole.

void ignoreBrokenPipes();
