#pragma once
// Where the programs keep the files they write. A program whose own folder can be written (the
// build tree, a copied folder) keeps the rules it always had: Ordalon works in the current folder,
// Tarvel writes its students file and the marks editor its reports beside the program. An installed
// program cannot write its folder, so Ordalon, Tarvel and the marks editor all work in "Ordalon" in
// the user's documents folder (as xdg-user-dir DOCUMENTS reports it, else the home folder), which
// the first start makes.

#include <filesystem>
#include <system_error>

namespace filenames {

// True when the running program cannot write in its own folder, as for an installed program.
bool programFolderIsReadOnly();
// The folder that installed programs share; this call does not make it.
std::filesystem::path installedWorkingFolder();
// Where a program writes what it used to write beside itself: its own folder when it can be
// written, else the installed working folder, the one enterWorkingFolder entered once it has.
std::filesystem::path filesFolder();
// For an installed program, makes the installed working folder when it is missing and makes it the
// current folder, decided there once for the rest of the run as an absolute path; for any other
// program, does nothing. Returns the system's error when the folder
// cannot be made or entered; the program then stays in the current folder.
std::error_code enterWorkingFolder();

} // namespace filenames
