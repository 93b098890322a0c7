#pragma once
// The start that every windowed program shares: --help, --version and the working folder first,
// then the application object, the program's own preparation, the working folder's problem in a
// window, and the program itself. The preparation runs before that window so that what it installs
// (resources, a message-box service) already serves it. --help and --version open no window.

#include <functional>
#include <string>
#include <string_view>

struct WindowedProgram {
    const char* name;         // as on the command line, for --help and --version
    std::string_view caption; // of the working folder's message box
    std::string_view summary; // what the program is for, the paragraph of --help, in lines of 80 characters at most
    std::function<void()> prepare;
    std::function<int()> run; // the process's exit status
};

// The text of --help: the usage line, the summary, where the program works and its options.
std::string WindowedProgramUsage(const WindowedProgram& program);
int RunWindowedProgram(int argc, char* argv[], const WindowedProgram& program);
