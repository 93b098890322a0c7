/*
 * Words what the correcting run tells the teacher, in French, English or Spanish. Most functions
 * pick a pattern by language and put their arguments into its numbered places; the small place and
 * page names they build are passed on as arguments of larger messages. The texts stay in
 * Windows-1252, unlike the usage errors of ToolArguments, so file names and reasons must arrive in
 * that encoding too. A pattern with accented letters needs the _w1252 suffix, and one in plain
 * ASCII does without it.
 */
#include "creator/correct/CorrectTexts.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/LocalizedText.h"

#include <cstring>

// Ties the position of a text to its language: French first, English second, Spanish third. A new
// pattern must keep that order. Being constexpr at namespace scope, the constant is local to this
// source file and does not clash with the kOrder of ToolArguments.cpp.
constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

namespace {

// Joins without a trailing separator: "a", "b" and "c" give "a, b, c", and an empty list gives an
// empty text.
std::string CommaList(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : ", ") + item;
    return list;
}

} // namespace

// Both the default output name in RunCorrection() and the help text take the suffix from here, so
// a change shows in both. The LocalizedText is a temporary, so the view returned has to rest on
// the string literals and not on the object.
std::string_view MarksFileSuffix(const LanguageCode& language)
{
    return LocalizedText { " - notes.htm", " - marks.htm", " - notas.htm" }.in(language, kOrder);
}

std::string ScanUnreadableText(const LanguageCode& language, std::string_view file)
{
    constexpr LocalizedText pattern { "Impossible de lire le scan %1", "Unable to read the scan %1",
        "Imposible leer el escaneo %1" };
    return substitute(pattern.in(language, kOrder), { file });
}

// Tells the teacher the way out as well: a folder inside a given folder is not entered, but it is
// read when named on the command line itself.
std::string SubfolderSkippedText(const LanguageCode& language, std::string_view folder)
{
    constexpr LocalizedText pattern {
        "Le dossier %1 est ignoré : seuls les fichiers d'un dossier donné sont lus, donnez-le à part pour lire ses scans"_w1252,
        "The folder %1 is skipped: only the files of a folder given are read, give it on its own to read its scans",
        "Se omite la carpeta %1: solo se leen los archivos de una carpeta indicada, indíquela aparte para leer sus escaneos"_w1252
    };
    return substitute(pattern.in(language, kOrder), { folder });
}

std::string ScanWithoutPagesText(const LanguageCode& language, std::string_view file)
{
    constexpr LocalizedText pattern { "Le scan %1 ne contient aucune page", "The scan %1 holds no page",
        "El escaneo %1 no contiene ninguna página"_w1252 };
    return substitute(pattern.in(language, kOrder), { file });
}

// pagesRead is a count and is printed as it is, so 3 gives "after page 3"; PageName() by contrast
// takes an index from 0 and adds one.
std::string ScanCutText(const LanguageCode& language, std::string_view file, int pagesRead)
{
    constexpr LocalizedText pattern {
        "Le scan %1 est coupé après la page %2 : les pages suivantes sont perdues, scannez-les de nouveau"_w1252,
        "The scan %1 is cut short after page %2: the pages after it are lost, scan them again",
        "El escaneo %1 está cortado después de la página %2: las páginas siguientes se pierden, escanéelas de nuevo"_w1252
    };
    return substitute(pattern.in(language, kOrder), { file, std::to_string(pagesRead) });
}

// The order of pages matters, since the text says that the first one counts: the caller must put
// the page it kept in front. The number is printed without leading zeros, so 42 is shown as "42"
// even if the sheet has more digit columns.
std::string SharedNumberText(const LanguageCode& language, int number, const std::vector<std::string>& pages)
{
    constexpr LocalizedText pattern {
        "Le numéro %1 figure sur plusieurs pages : %2 ; seule la première compte pour l'étudiant, marquée douteuse, les autres sont à revoir"_w1252,
        "The number %1 is on several pages: %2; only the first counts for the student, marked as a doubt, the others are to look at",
        "El número %1 figura en varias páginas: %2; sólo la primera cuenta para el estudiante, marcada como dudosa, las otras deben revisarse"_w1252
    };
    return substitute(pattern.in(language, kOrder), { std::to_string(number), CommaList(pages) });
}

// Width comes before height, as in "%2 x %3". The size is shown so that the teacher can judge how
// far to lower the resolution.
std::string PageTooLargeText(const LanguageCode& language, std::string_view page, int width, int height)
{
    constexpr LocalizedText pattern {
        "La page %1 est trop grande (%2 x %3 pixels) : scannez-la à 600 dpi au plus ; page ignorée"_w1252,
        "The page %1 is too large (%2 x %3 pixels): scan it at 600 dpi or less; the page is skipped",
        "La página %1 es demasiado grande (%2 x %3 píxeles): escanéela a 600 ppp como máximo; se omite la página"_w1252
    };
    return substitute(pattern.in(language, kOrder), { page, std::to_string(width), std::to_string(height) });
}

std::string PageUnreadableText(const LanguageCode& language, std::string_view page)
{
    constexpr LocalizedText pattern { "Impossible de lire %1 : page ignorée"_w1252, "Unable to read %1: the page is skipped",
        "Imposible leer %1: se omite la página"_w1252 };
    return substitute(pattern.in(language, kOrder), { page });
}

std::string NoCornerMarksText(const LanguageCode& language, std::string_view page)
{
    constexpr LocalizedText pattern { "Les trois marques de coin sont introuvables sur %1 : page ignorée"_w1252,
        "The three corner marks are not found on %1: the page is skipped",
        "No se encuentran las tres marcas de esquina en %1: se omite la página"_w1252 };
    return substitute(pattern.in(language, kOrder), { page });
}

// Names the --key option as the other source of right answers, so the text must change along with
// the option's name in ToolArguments.
std::string NoCorrectionModelText(const LanguageCode& language, std::string_view model)
{
    constexpr LocalizedText pattern { "Modèle de correction introuvable : %1 (donnez les bonnes réponses avec --key)"_w1252,
        "Correction model not found: %1 (give the right answers with --key)",
        "No se encuentra el modelo de corrección: %1 (indique las respuestas correctas con --key)"_w1252 };
    return substitute(pattern.in(language, kOrder), { model });
}

// For a model that is there but gives no answers; unlike the text for a missing model, it does not
// suggest --key.
std::string ModelUnreadableText(const LanguageCode& language, std::string_view model)
{
    constexpr LocalizedText pattern { "Le modèle de correction n'a pas pu être lu : %1"_w1252,
        "The correction model could not be read: %1", "No se pudo leer el modelo de corrección: %1"_w1252 };
    return substitute(pattern.in(language, kOrder), { model });
}

// The reason is a finished text, already in the same language: RunCorrection() has
// SystemReasonText() word the error code first.
std::string MarksFileFailedText(const LanguageCode& language, std::string_view file, std::string_view reason)
{
    constexpr LocalizedText pattern { "Impossible d'écrire le fichier de notes %1 : %2"_w1252,
        "Unable to write the marks file %1: %2", "Imposible escribir el archivo de notas %1: %2" };
    return substitute(pattern.in(language, kOrder), { file, reason });
}

// The original name goes first and the form used in the file second; swapped, the message would
// send the teacher looking for the wrong name. NameStandIns() asks for it only when the two
// differ.
std::string NameWrittenAsText(const LanguageCode& language, std::string_view name, std::string_view written)
{
    constexpr LocalizedText pattern { "Le nom %1 est écrit %2 dans le fichier de notes, qui ne peut contenir < ni >"_w1252,
        "The name %1 is written as %2 in the marks file, which cannot hold < or >",
        "El nombre %1 se escribe %2 en el archivo de notas, que no puede contener < ni >" };
    return substitute(pattern.in(language, kOrder), { name, written });
}

// Holds only because RunCorrection() returns right after showing it, before any file is written,
// so an earlier marks file keeps its contents.
std::string NoPageReadText(const LanguageCode& language, std::string_view marksFile)
{
    constexpr LocalizedText pattern {
        "Aucune page n'a été lue dans les scans donnés : le fichier de notes %1 n'est pas écrit"_w1252,
        "No page was read from the scans given: the marks file %1 is not written",
        "No se leyó ninguna página de los escaneos indicados: el archivo de notas %1 no se escribe"_w1252
    };
    return substitute(pattern.in(language, kOrder), { marksFile });
}

// The page argument opens the sentence, so it is passed as the bare page name.
std::string EmptyModelText(const LanguageCode& language, std::string_view page)
{
    constexpr LocalizedText pattern { "%1 est le modèle vide, sans aucune marque : page ignorée"_w1252,
        "%1 is the empty model, without any mark: the page is skipped",
        "%1 es el modelo vacío, sin ninguna marca: se omite la página"_w1252 };
    return substitute(pattern.in(language, kOrder), { page });
}

// The places come already worded by QuestionPlace() and DigitPlace() in the same language. Page
// "a.png" with question 3 and digit 2 gives "a.png is a doubt: question 3, digit 2 of the number".
std::string DoubtsText(const LanguageCode& language, std::string_view page, const std::vector<std::string>& places)
{
    constexpr LocalizedText pattern { "%1 est douteuse : %2"_w1252, "%1 is a doubt: %2", "%1 es dudosa: %2"_w1252 };
    return substitute(pattern.in(language, kOrder), { page, CommaList(places) });
}

// Expects a number counted from 1, as ReportDoubts() passes it; adding one here as well would name
// the wrong question.
std::string QuestionPlace(const LanguageCode& language, int question)
{
    constexpr LocalizedText pattern { "question %1", "question %1", "pregunta %1" };
    return substitute(pattern.in(language, kOrder), { std::to_string(question) });
}

// Counted from 1 like the questions, starting at the first digit of the number as it was read.
std::string DigitPlace(const LanguageCode& language, int position)
{
    constexpr LocalizedText pattern { "chiffre %1 du numéro"_w1252, "digit %1 of the number", "cifra %1 del número"_w1252 };
    return substitute(pattern.in(language, kOrder), { std::to_string(position) });
}

// Warns that a skipped page looks like an absence in the marks file, which the teacher could
// otherwise take for a real one.
std::string SkippedPagesText(const LanguageCode& language, std::string_view marksFile, const std::vector<std::string>& pages)
{
    constexpr LocalizedText pattern {
        "Le fichier de notes %1 ne contient pas les pages ignorées : %2 ; leurs étudiants y figurent absents"_w1252,
        "The marks file %1 leaves out the pages skipped: %2; their students show in it as absent",
        "El archivo de notas %1 no contiene las páginas omitidas: %2; sus estudiantes figuran como ausentes"_w1252
    };
    return substitute(pattern.in(language, kOrder), { marksFile, CommaList(pages) });
}

// The workbook is the last file written, so when this is shown the marks file and the answers file
// are already in place.
std::string WorkbookFailedText(const LanguageCode& language, std::string_view file, std::string_view reason)
{
    constexpr LocalizedText pattern { "Impossible d'écrire les statistiques des réponses %1 : %2"_w1252,
        "Unable to write the statistics of the answers %1: %2", "Imposible escribir las estadísticas de las respuestas %1: %2"_w1252 };
    return substitute(pattern.in(language, kOrder), { file, reason });
}

// Shown after the marks file has been written, so it tells of the answers file alone and the marks
// remain usable.
std::string AnswersFileFailedText(const LanguageCode& language, std::string_view file, std::string_view reason)
{
    constexpr LocalizedText pattern { "Impossible d'écrire le fichier des réponses %1 : %2"_w1252,
        "Unable to write the answers file %1: %2", "Imposible escribir el archivo de respuestas %1: %2" };
    return substitute(pattern.in(language, kOrder), { file, reason });
}

std::string AnswersFileUnreadableText(const LanguageCode& language, std::string_view file, std::string_view reason)
{
    constexpr LocalizedText pattern { "Impossible de lire le fichier des réponses %1 : %2"_w1252,
        "Unable to read the answers file %1: %2", "Imposible leer el archivo de respuestas %1: %2" };
    return substitute(pattern.in(language, kOrder), { file, reason });
}

// Continues a problem worded elsewhere, which must therefore come without a closing full stop. A
// text shaped like the one of AnswersFileUnreadableText() becomes "Unable to read the answers file
// F: R; it is left as it was".
std::string AnswersFileKeptText(const LanguageCode& language, std::string_view problem)
{
    constexpr LocalizedText pattern { "%1 ; il est laissé tel quel"_w1252, "%1; it is left as it was", "%1; se deja tal cual" };
    return substitute(pattern.in(language, kOrder), { problem });
}

// The page is an index from 0 and is shown from 1: index 1 of a three-page a.tif gives "a.tif page
// 2".
std::string PageName(const LanguageCode& language, std::string_view file, int page, int pageCount)
{
    // A file with a single page, or with a count of 0, goes by its name alone, as a page number
    // would tell nothing more.
    if (pageCount <= 1)
        return std::string(file);
    constexpr LocalizedText pattern { "%1 page %2", "%1 page %2", "%1 página %2"_w1252 };
    return substitute(pattern.in(language, kOrder), { file, std::to_string(page + 1) });
}
