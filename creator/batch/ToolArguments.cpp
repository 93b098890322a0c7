/*
 * Walks the command line once with a position that next() and value() share, writing what it
 * recognises straight into the caller's ToolOptions. The tool calls next() until it gives nothing,
 * calls value() right after an option that takes one, and asks error() last. An error met on the
 * way is kept as text, which makes next() stop; checks that need the whole line, such as a missing
 * project, wait for error().
 */
#include "creator/batch/ToolArguments.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/Languages.h"

#include <charconv>

namespace {

constexpr TextOrder kOrder = TextOrder::FrenchEnglishElseSpanish;

// An error may come before --language, so the whole command line is looked at first.
LanguageCode usageLanguage(int argc, const char* const* argv)
{
    LanguageCode language;
    language.assign("EN");
    // The bound leaves room for a value, so a --language that ends the line is not looked up. A
    // code that is not found leaves the earlier one: "--language FR --language XX" reports its
    // error in French.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--language" && FindLanguage(argv[i + 1]))
            language.assign(argv[i + 1]);
    }
    return language;
}

// A whole number from 1 to most and nothing else.
std::optional<int> jobCount(std::string_view text, std::optional<int> most)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The end test refuses trailing characters and the error test an overflow or a text without
    // digits. With a most of 256, "256" passes while "0", "257", "8x", "+4" and the empty text are
    // refused.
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
    // Set before any argument is read, because refuse() words its message at once in this
    // language.
    m_options.usageLanguage = usageLanguage(argc, argv);
}

std::optional<std::string_view> ToolArguments::next()
{
    // The error is tested again after a shared option, since takeShared() answers true for an
    // option that it knows but whose value it refused.
    while (m_error.empty() && m_position < m_argc) {
        // Remembered as a member so that value() can name the option whose value is missing.
        m_option = m_argv[m_position++];
        if (!takeShared(m_option))
            return m_option;
    }
    return std::nullopt;
}

std::optional<std::string_view> ToolArguments::value()
{
    if (m_position >= m_argc) {
        refuse({ "%1 attend une valeur.", "%1 needs a value.", "%1 necesita un valor." }, { m_option });
        return std::nullopt;
    }
    return m_argv[m_position++];
}

void ToolArguments::refuse(const LocalizedText& pattern, std::initializer_list<std::string_view> arguments)
{
    // Later errors are dropped, so the message is about the first mistake on the line.
    if (m_error.empty())
        m_error = usageError(pattern, arguments);
}

void ToolArguments::refuseUnexpected(std::string_view argument)
{
    refuse({ "Argument inattendu : \"%1\".", "Unexpected argument \"%1\".", "Argumento inesperado: \"%1\"." }, { argument });
}

std::string ToolArguments::usageError(const LocalizedText& pattern, std::initializer_list<std::string_view> arguments) const
{
    // The patterns are in Windows-1252 and the arguments already in UTF-8, so the pattern is
    // converted before the arguments go in; converting the finished text would spoil their
    // accented letters.
    return substitute(cp1252::toUtf8(pattern.in(m_options.usageLanguage, kOrder)), arguments);
}

std::string ToolArguments::error() const
{
    if (!m_error.empty() || m_options.help || m_options.version)
        return m_error;
    if (!m_projectGiven)
        return usageError({ "Aucun fichier de projet n'est donné."_w1252, "No project file is given.",
            "No se ha dado ningún fichero de proyecto."_w1252 });
    // The comparison minds the case, so "exam.INI" is refused, and so is a file named just ".ini",
    // whose extension is empty for std::filesystem.
    if (m_options.project.extension() != ".ini")
        return usageError({ "Le fichier de projet doit se terminer par \".ini\" : %1", "The project file must end in \".ini\": %1",
                              "El fichero de proyecto debe terminar en \".ini\": %1" },
            { m_options.project.string() });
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
            if (!FindLanguage(*code)) {
                constexpr LocalizedText orWord { " ou ", " or ", " o " };
                refuse({ "La langue doit être %1, et non \"%2\"."_w1252, "The language must be %1, not \"%2\".",
                           "El idioma debe ser %1, no \"%2\"." },
                    { ListLanguages(", ", orWord.in(m_options.usageLanguage, kOrder)), *code });
            }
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
    // A refused count leaves jobs empty, the same state as no --jobs at all; only the recorded
    // error tells them apart.
    m_options.jobs = jobCount(count, m_mostJobs);
    if (m_options.jobs)
        return;
    if (m_mostJobs)
        refuse({ "--jobs attend un nombre entier de 1 à %1, et non \"%2\"."_w1252,
                   "--jobs takes a whole number from 1 to %1, not \"%2\".",
                   "--jobs necesita un número entero de 1 a %1, no \"%2\"."_w1252 },
            { std::to_string(*m_mostJobs), count });
    else
        refuse({ "--jobs attend un nombre entier d'au moins 1, et non \"%1\".", "--jobs needs a whole number of at least 1, not \"%1\".",
                   "--jobs necesita un número entero de al menos 1, no \"%1\"."_w1252 },
            { count });
}
