#pragma once
// ordalon-batch run as a real process on a fresh copy of the shipped example, in "project/" beside
// the files that keep its standard error and output. The tool runs from a copy in the test's folder,
// which the unprivileged user of RunCommand reaches wherever the build tree lies.

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string errors;
    std::string output;
};

inline std::string quoted(const std::string& argument)
{
    std::string text = "'";
    for (const char c : argument)
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

enum class RunAs { Teacher, Caller };

// Runs a command line as a real process. As a teacher, root runs it under an unprivileged user so
// that folder permissions hold as they do for a teacher; as the caller, it runs unchanged.
inline ToolRun RunCommand(const std::string& commandLine, const fs::path& errorFile = "../errors.txt",
    const fs::path& outputFile = "../output.txt", RunAs user = RunAs::Teacher)
{
    std::string command = user == RunAs::Teacher && geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups -- " : "";
    command += commandLine + " 2>" + quoted(errorFile.string()) + " >" + quoted(outputFile.string());
    const int status = std::system(command.c_str());
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(errorFile), ReadBytes(outputFile) };
}

// Standard error without the lines that a library prints on its own (fontconfig warns about its
// caches and configuration), so that a test compares the tool's messages alone.
inline std::string WithoutLibraryLines(const std::string& errors)
{
    std::string kept;
    for (std::size_t start = 0; start < errors.size();) {
        const std::size_t newline = errors.find('\n', start);
        const std::size_t end = newline == std::string::npos ? errors.size() : newline + 1;
        const std::string_view line(errors.data() + start, end - start);
        if (!line.starts_with("Fontconfig "))
            kept += line;
        start = end;
    }
    return kept;
}

inline std::set<std::string> ImagesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".bmp" || extension == ".png")
            names.insert(entry.path().filename().string());
    }
    return names;
}

inline std::map<std::string, std::string> FilesAndBytes(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

// Each run works on a fresh copy of the shipped example in "project/", beside its error output.
class BatchToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::permissions(m_folder.path(), fs::perms::all);
        fs::copy_file(ORDALON_BATCH, m_tool);
        prepareProject();
    }
    // The tool and its arguments, quoted for the shell.
    std::string ToolCommand(const std::vector<std::string>& arguments) const
    {
        std::string command = quoted(m_tool.string());
        for (const auto& argument : arguments)
            command += " " + quoted(argument);
        return command;
    }
    ToolRun RunTool(const std::vector<std::string>& arguments, const fs::path& errorFile = "../errors.txt",
        const fs::path& outputFile = "../output.txt") const
    {
        return RunCommand(ToolCommand(arguments), errorFile, outputFile);
    }
    void prepareProject()
    {
        fs::current_path(m_folder.path());
        fs::remove_all("project");
        fs::copy(EXAMPLES_DIR, "project");
        fs::copy_file(TIMES_TTF_SOURCE, "project/times.ttf");
        for (const auto& entry : fs::recursive_directory_iterator("."))
            fs::permissions(entry.path(), fs::perms::others_all, fs::perm_options::add);
        fs::current_path("project");
    }
    void writeProject(const std::string& lines) { WriteBytes("Chimie.ini", lines); }

    ScopedCurrentFolder m_folder;
    const fs::path m_tool = m_folder.path() / "ordalon-batch";
};
