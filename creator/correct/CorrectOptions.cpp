/*
 * Turns the command line of the correcting tool into CorrectOptions and builds its help text.
 * ToolArguments takes the shared options and the project, and the loop here keeps the output file
 * and the scans; whatever else begins with "--" is refused. The help text draws its language codes
 * and default file names from the language table, so the lines that hold them are wrapped when the
 * text is built.
 */
#include "creator/correct/CorrectOptions.h"

#include "creator/batch/ToolArguments.h"
#include "creator/correct/CorrectTexts.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/LanguageCode.h"
#include "shared/Languages.h"

#include <string>

namespace {

// The highest --jobs accepted; ToolArguments also quotes it in its message, as "from 1 to 256".
constexpr int kMostJobs = 256;

// "PROJECT - notes.htm" (FR): the marks file that a language names by default.
std::string defaultMarksFile(const LanguageRow& language)
{
    LanguageCode code;
    code.assign(language.code);
    return "\"PROJECT" + std::string(MarksFileSuffix(code)) + "\" (" + std::string(language.code) + ")";
}

// Breaks a help line at the last blank that keeps it within the width of the usage text, going on
// under the descriptions' column.
std::string wrapHelpLine(std::string_view line)
{
    constexpr std::size_t kWidth = 93;
    constexpr std::size_t kDescriptionColumn = 23;
    std::string rest(line);
    std::string wrapped;
    // A line of 120 characters whose last fitting blank is at index 90 gives a first line of 90
    // characters. The blank is dropped, and the 29 characters left go on after 23 spaces, 52 in
    // all, which ends the loop.
    while (rest.size() > kWidth) {
        // The search starts at index 93 itself, since a blank just past a full line of 93
        // characters is dropped and does not widen it.
        const auto blank = rest.rfind(' ', kWidth);
        // A blank inside the indent must not count as a break: the rest would get the same indent
        // back and the loop would not end. A word too long for the column therefore stays on an
        // overlong line.
        if (blank == std::string::npos || blank <= kDescriptionColumn)
            break;
        wrapped += rest.substr(0, blank) + "\n";
        rest = std::string(kDescriptionColumn, ' ') + rest.substr(blank + 1);
    }
    return wrapped + rest + "\n";
}

} // namespace

// Fills the result in place: ToolArguments holds a reference to parsed.options, so the shared
// options land there while the loop runs. For "--out m.htm exam.ini a.png b.png" the loop sees
// --out, a.png and b.png, and the project is taken inside next().
ParsedCorrectOptions ParseCorrectOptions(int argc, const char* const* argv)
{
    ParsedCorrectOptions parsed;
    CorrectOptions& options = parsed.options;
    ToolArguments arguments(argc, argv, options, kMostJobs);
    while (const auto argument = arguments.next()) {
        if (*argument == "--out") {
            // A missing value needs nothing more here: value() has recorded the error, and next()
            // then gives nothing.
            if (const auto file = arguments.value())
                options.out = *file;
        } else if (argument->starts_with("--")) {
            arguments.refuseUnexpected(*argument);
        } else {
            // The scans keep the order in which they were typed.
            options.scans.emplace_back(*argument);
        }
    }
    parsed.error = arguments.error();
    // Asked last, so that a missing or misnamed project is reported before missing scans, and
    // --help and --version do without either.
    if (parsed.error.empty() && !options.help && !options.version && options.scans.empty())
        parsed.error = arguments.usageError({ "Aucun scan n'est donné."_w1252, "No scan is given.",
            "No se ha dado ningún escaneo."_w1252 });
    return parsed;
}

const char* CorrectUsage()
{
    // Static, so that the pointer returned stays valid for the rest of the program; the text is
    // built on the first call. The "%2" in it has no line end after it because wrapHelpLine() adds
    // its own.
    static const std::string usage = substitute("Usage: ordalon-correct [OPTION]... PROJECT.ini SCAN...\n"
           "\n"
           "Reads the filled answer sheets of a project back from their scans and writes the marks\n"
           "file that Tarvel's marks editor opens. The tool works in the project's folder: it reads\n"
           "PROJECT.ini, loads times.ttf and the students file of the language from that folder, and\n"
           "takes the right answers from the correction model beside the project.\n"
           "\n"
           "  SCAN...              image files (PNG, JPEG, BMP, TIFF with one or several pages) or\n"
           "                       PDF files from a scanner (read at 300 dpi); a folder stands for\n"
           "                       every file in it.\n"
           "  --language %1  language of the marks file, the file names and the messages;\n"
           "                       without it, language.cfg in the project's folder, else EN.\n"
           "  --key KEY            the right answers instead of the correction model: one item for\n"
           "                       every question, separated by commas, each the letters of its\n"
           "                       right answers (in either case, spaces allowed), empty for none,\n"
           "                       for example A,C,BD,,E.\n"
           "%2"
           "  --jobs N             pages read at once; by default one per core.\n"
           "  --help               prints this text.\n"
           "  --version            prints the version.\n"
           "\n"
           "Each page read prints a progress line on standard error, such as [3/40] scans/a.tif page 2;\n"
           "a page without its three corner marks, or a scan that cannot be read, is named there and\n"
           "skipped; a multi-page TIFF cut short is named with the last page it still holds. The\n"
           "marks file appears under its name only once the run has ended, and beside it the answers\n"
           "file, what was read on every page, and its statistics per question as a workbook. The\n"
           "exit status is 0\n"
           "when every page was read, 1 when one was skipped or nothing could be marked, 2 for a\n"
           "command-line error.\n",
        { ListLanguages("|", "|"),
            wrapHelpLine("  --out FILE           the marks file; by default "
                + ListLanguages(", ", " or ", defaultMarksFile) + " in the project's folder.") });
    return usage.c_str();
}
