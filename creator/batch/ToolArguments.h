#pragma once
// A tool's command line read one argument at a time. The options that every tool has (--help,
// --version, --language CODE, --key KEY, --jobs N) and the first argument that is not an option,
// the project, are taken on the way; the tool is handed the rest. The first usage error ends the
// reading and is kept in the usage language (see ToolOptions), in UTF-8 like the arguments it
// quotes.

#include "creator/batch/ToolOptions.h"
#include "shared/LanguageCode.h"
#include "shared/LocalizedText.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class ToolArguments {
public:
    // Without mostJobs, --jobs has no upper bound.
    ToolArguments(int argc, const char* const* argv, ToolOptions& options, std::optional<int> mostJobs = std::nullopt);

    // The next argument that is the tool's own; nothing at the end or once an error is met.
    std::optional<std::string_view> next();
    // The value after the option that next() gave; nothing, with an error, when it is missing.
    std::optional<std::string_view> value();
    // The pattern's %1, %2 ... take the arguments, as typed.
    void refuse(const LocalizedText& pattern, std::initializer_list<std::string_view> arguments = {});
    void refuseUnexpected(std::string_view argument);
    // A usage error found once the arguments are read, said as refuse says it.
    std::string usageError(const LocalizedText& pattern, std::initializer_list<std::string_view> arguments = {}) const;
    // Once every argument is read: the error met, else a missing or misnamed project (which
    // --help and --version do without); empty when the command line is understood.
    std::string error() const;

private:
    bool takeShared(std::string_view argument);
    void takeJobs(std::string_view count);

    int m_argc;
    const char* const* m_argv;
    ToolOptions& m_options;
    std::optional<int> m_mostJobs;
    int m_position = 1;
    std::string_view m_option;
    bool m_projectGiven = false;
    std::string m_error;
};
