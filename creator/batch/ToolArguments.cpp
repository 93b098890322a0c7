#include "creator/batch/ToolArguments.h"

#include "shared/Languages.h"

#include <charconv>

namespace {

// A whole number from 1 to most and nothing else.
std::optional<int> jobCount(std::string_view text, std::optional<int> most)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 1 || (most && count > *most))
        return std::nullopt;
    return count;
}

} // namespace

ToolArguments::ToolArguments(int argc, const char* const* argv, ToolOptions& options, std::optional<int> mostJobs)
    : m_argc(argc)
    , m_argv(argv)
    , m_options(options)
    , m_mostJobs(mostJobs)
{
}

std::optional<std::string_view> ToolArguments::next()
{
    while (m_error.empty() && m_position < m_argc) {
        m_option = m_argv[m_position++];
        if (!takeShared(m_option))
            return m_option;
    }
    return std::nullopt;
}

std::optional<std::string_view> ToolArguments::value()
{
    if (m_position >= m_argc) {
        refuse(std::string(m_option) + " needs a value.");
        return std::nullopt;
    }
    return m_argv[m_position++];
}

void ToolArguments::refuse(std::string error)
{
    if (m_error.empty())
        m_error = std::move(error);
}

void ToolArguments::refuseUnexpected(std::string_view argument)
{
    refuse("Unexpected argument \"" + std::string(argument) + "\".");
}

std::string ToolArguments::error() const
{
    if (!m_error.empty() || m_options.help || m_options.version)
        return m_error;
    if (!m_projectGiven)
        return "No project file is given.";
    if (m_options.project.extension() != ".ini")
        return "The project file must end in \".ini\": " + m_options.project.string();
    return {};
}

bool ToolArguments::takeShared(std::string_view argument)
{
    if (argument == "--help") {
        m_options.help = true;
    } else if (argument == "--version") {
        m_options.version = true;
    } else if (argument == "--language") {
        if (const auto code = value()) {
            m_options.language = std::string(*code);
            if (!FindLanguage(*code))
                refuse("The language must be " + ListLanguages(", ", " or ") + ", not \"" + std::string(*code) + "\".");
        }
    } else if (argument == "--key") {
        if (const auto key = value())
            m_options.key = std::string(*key);
    } else if (argument == "--jobs") {
        if (const auto count = value())
            takeJobs(*count);
    } else if (!argument.starts_with("--") && !m_projectGiven) {
        m_options.project = argument;
        m_projectGiven = true;
    } else {
        return false;
    }
    return true;
}

void ToolArguments::takeJobs(std::string_view count)
{
    m_options.jobs = jobCount(count, m_mostJobs);
    if (m_options.jobs)
        return;
    const std::string typed(count);
    if (m_mostJobs)
        refuse("--jobs takes a whole number from 1 to " + std::to_string(*m_mostJobs) + ", not \"" + typed + "\".");
    else
        refuse("--jobs needs a whole number of at least 1, not \"" + typed + "\".");
}
