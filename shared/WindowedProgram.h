#pragma once
// The start that every windowed program shares: --help, --version and the working folder first,
// then the application object, the program's own preparation, the working folder's problem in a
// window, and the program itself. The preparation runs before that window so that what it installs
// (resources, a message-box service) already serves it. --help and --version open no window.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

struct WindowedProgram {
    const char* name;         // as on the command line, for --help and --version
    std::string_view caption; // of the working folder's message box
    std::string_view summary; // what the program is for, the paragraph of --help, in lines of 80 characters at most
    std::function<void()> prepare;
    // The process's exit status. The operands are the arguments that are options neither of Qt nor
    // of this start, made absolute from the folder the program was started in, as an installed
    // program moves into its working folder before it runs.
    std::function<int(const std::vector<std::filesystem::path>& operands)> run;
};

int RunWindowedProgram(int argc, char* argv[], const WindowedProgram& program);
