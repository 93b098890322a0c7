#pragma once
// The start that every windowed program shares: --version and the working folder first, then the
// application object, the program's own preparation, the working folder's problem in a window, and
// the program itself. The preparation runs before that window so that what it installs (resources,
// a message-box service) already serves it.

#include <functional>
#include <string_view>

struct WindowedProgram {
    const char* name;         // as on the command line, for --version
    std::string_view caption; // of the working folder's message box
    std::function<void()> prepare;
    std::function<int()> run; // the process's exit status
};

int RunWindowedProgram(int argc, char* argv[], const WindowedProgram& program);
