/*
 * Reads the command line in two stages. The loop takes the options that belong to this tool, while
 * ToolArguments steps through the arguments and is given the same options object for the rest.
 * Once the whole line is known, the options are checked against each other, since they may come in
 * any order. The first stage's error wins: the second runs only when there is none.
 */
#include "creator/batch/BatchOptions.h"

#include "creator/batch/ToolArguments.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/Languages.h"

#include <string>
#include <string_view>
#include <system_error>

namespace {

// The names are matched exactly, in lower case: "A4" is not a paper.
std::optional<Paper> paperNamed(std::string_view name)
{
    if (name == "a4")
        return Paper::A4;
    if (name == "letter")
        return Paper::Letter;
    return std::nullopt;
}

} // namespace

ParsedOptions ParseBatchOptions(int argc, const char* const* argv)
{
    ParsedOptions parsed;
    // A reference, so that what the loop and ToolArguments store lands in the result that is
    // returned.
    BatchOptions& options = parsed.options;
    ToolArguments arguments(argc, argv, options);
    // options.paper starts as A4, so its value cannot tell "--paper a4" from no --paper at all.
    // This flag keeps the difference for the check after the loop.
    bool paperGiven = false;
    while (const auto argument = arguments.next()) {
        if (*argument == "--pdf") {
            // When no value follows, options.pdf stays unset.
            if (const auto file = arguments.value())
                options.pdf = *file;
        } else if (*argument == "--images") {
            options.images = true;
        } else if (*argument == "--paper") {
            paperGiven = true;
            // There are two ways to fail here: no value at all, which leaves nothing to look up,
            // and a name that is not a paper, which is refused with the name quoted. In both cases
            // options.paper keeps the value it had.
            if (const auto name = arguments.value()) {
                if (const auto paper = paperNamed(*name))
                    options.paper = *paper;
                else
                    arguments.refuse({ "Le papier doit être a4 ou letter, et non \"%1\"."_w1252,
                                         "The paper must be a4 or letter, not \"%1\".",
                                         "El papel debe ser a4 o letter, no \"%1\"." },
                        { *name });
            }
        } else {
            // Reached by an argument that matches none of the names above.
            arguments.refuseUnexpected(*argument);
        }
    }
    parsed.error = arguments.error();
    // Help and version return before the checks below, so "--images --help" is not turned down for
    // its lack of --pdf.
    if (!parsed.error.empty() || options.help || options.version)
        return parsed;
    // The tests form a chain, so one message at most is set. The later ones need a PDF path:
    // "out/" has an empty filename() and is taken for a folder. equivalent() compares the files
    // themselves and not their spelling, so "./a.ini" and "a.ini" are found to be the same. Its
    // error_code form returns false instead of throwing when the PDF does not exist yet, which is
    // the ordinary case.
    if ((options.images || paperGiven) && !options.pdf)
        parsed.error = arguments.usageError({ "--images et --paper vont avec --pdf FICHIER.",
            "--images and --paper go with --pdf FILE.", "--images y --paper van con --pdf FICHERO." });
    else if (options.pdf && options.pdf->filename().empty())
        parsed.error = arguments.usageError({ "--pdf attend un nom de fichier, et non un dossier : %1"_w1252,
                                                "--pdf needs a file name, not a folder: %1",
                                                "--pdf necesita un nombre de fichero, no una carpeta: %1" },
            { options.pdf->string() });
    else if (std::error_code ignored;
             options.pdf && std::filesystem::equivalent(*options.pdf, options.project, ignored))
        parsed.error = arguments.usageError({ "--pdf écrirait sur le fichier de projet %1."_w1252,
                                                "--pdf would write over the project file %1.",
                                                "--pdf escribiría sobre el fichero de proyecto %1."_w1252 },
            { options.project.string() });
    return parsed;
}

// The pointer stays valid until the program ends and belongs to this function, so the caller must
// not free it.
const char* BatchUsage()
{
    // Static because the returned pointer looks into this string; a plain local would be gone on
    // return. The text is put together once, on the first call. Its %1 is the list of language
    // codes, joined by bars like the choices of --paper, so the help follows the languages the
    // program knows. A further percent sign followed by a digit in this text could be taken for a
    // placeholder.
    static const std::string usage = substitute("Usage: ordalon-batch [OPTION]... PROJECT.ini\n"
           "\n"
           "Runs a whole Ordalon generation without a window. The tool works in the project's\n"
           "folder: it reads PROJECT.ini (it never rewrites it), loads times.ttf from that folder\n"
           "(else the system's Times New Roman, such as Liberation Serif),\n"
           "names the empty and correction models after the project as Ordalon does, renders the\n"
           "preview sheet and writes there exactly the image files that Save would write: the empty\n"
           "model, the correction model, the individualized copies (from the students file of the\n"
           "language, read in the project's folder) and the numbered copies, in the project's output\n"
           "format.\n"
           "\n"
           "  --language %1  language of the sheet words, file names and messages; without it,\n"
           "                       language.cfg in the project's folder, else EN.\n"
           "  --key KEY            the right answers, marked as clicks on the preview: one item per\n"
           "                       question, separated by commas, each the letters of its right\n"
           "                       answers, empty for none, for example A,C,BD,,E. A question or\n"
           "                       letter that the sheet does not have is refused.\n"
           "  --jobs N             writes and converts the files on N threads (N >= 1); without it,\n"
           "                       one per core of the machine. The sheets are drawn one after\n"
           "                       another and the files are the same, byte for byte, whatever N;\n"
           "                       --jobs 1 does all the work on one thread.\n"
           "  --pdf FILE           writes one PDF holding every sheet as a page, in the order of\n"
           "                       the files (empty model, correction model, individualized copies,\n"
           "                       numbered copies), and no image files. Each page is the sheet as\n"
           "                       one lossless grey image at 100 pixels per inch (724 x 1024 pixels\n"
           "                       = 7.24 x 10.24 inches), centred, not smoothed: a 300, 600 or\n"
           "                       1200 dpi printer prints each pixel as 3, 6 or 12 dots. The title\n"
           "                       is the project's name. FILE is taken from the folder the tool is\n"
           "                       started in; it is written whole or not at all.\n"
           "  --images             with --pdf, writes the image files as well.\n"
           "  --paper a4|letter    with --pdf, the page size: A4 (the default) or US Letter.\n"
           "  --help               prints this text.\n"
           "  --version            prints the version.\n"
           "\n"
           "Each file written prints a progress line on standard error, such as [3/40] 00000002.png\n"
           "(with --pdf alone, the sheet's name without extension), in the order of the files; the\n"
           "messages of the generation go there too, each in its file's place. The exit status is 0\n"
           "when every file was written, 1 when something failed (a file, the PDF) or a student line\n"
           "gave no copy, 2 for a command-line error.\n",
        { ListLanguages("|", "|") });
    return usage.c_str();
}
