/*
 * Holds the words used in making the sheets: labels, default names, endings of file names, and the
 * messages for refused input or files that could not be written. A text without a variable part
 * comes back as a view on a literal; one with %1 and the like is filled by substitute and comes
 * back as a string. NumberList and SystemReasonText make pieces to be put into such texts. Nothing
 * is remembered from one call to the next, and the texts are in Windows-1252.
 */
#include "creator/engine/EngineTexts.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/LocalizedText.h"

#include <cstdio>

// As in the correcting window's texts, each triple is French, English, Spanish. Being constexpr at
// namespace scope, the name is private to this source and does not clash with the other kOrder.
constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

// The space at the end is part of the label, so that the number can be written straight after it.
std::string_view StudentNumberLabel(const LanguageCode& language)
{
    return LocalizedText { "Numéro d'étudiant : "_w1252, "Student number : ", "Número de matrícula : "_w1252 }.in(language, kOrder);
}

// Ends with a space for the same reason as the label above.
std::string_view MarkLabel(const LanguageCode& language)
{
    return LocalizedText { "Note : ", "Mark : ", "Nota : " }.in(language, kOrder);
}

// Gives the words in all three languages at once, for a caller that needs more than the one
// DefaultTitle picks. The object is static, so the reference stays good.
const LocalizedText& NoTitleWords()
{
    static constexpr LocalizedText words { "Aucun", "None", "Ninguno" };
    return words;
}

std::string_view DefaultTitle(const LanguageCode& language)
{
    return NoTitleWords().in(language, kOrder);
}

// A whole name, not one to be put together from DefaultProjectName and EmptyModelSuffix: in
// English and Spanish the two joined give the same text, but in French this name is written
// without the accent that the suffix has.
std::string_view DefaultEmptyModelName(const LanguageCode& language)
{
    return LocalizedText { "QCMModeleVide", "MCQEmptyModel", "ETTModeloVacío"_w1252 }.in(language, kOrder);
}

std::string_view DefaultProjectName(const LanguageCode& language)
{
    return LocalizedText { "QCM", "MCQ", "ETT" }.in(language, kOrder);
}

// Begins with a capital and no separator, so it runs straight on from the name before it: "MCQ"
// gives "MCQEmptyModel".
std::string_view EmptyModelSuffix(const LanguageCode& language)
{
    return LocalizedText { "ModèleVide"_w1252, "EmptyModel", "ModeloVacío"_w1252 }.in(language, kOrder);
}

// Joined in the same way as the suffix above. Both have accented letters in French and Spanish, so
// a file name made with them has to be treated as Windows-1252.
std::string_view CorrectionModelSuffix(const LanguageCode& language)
{
    return LocalizedText { "ModèleCorrigé"_w1252, "CorrectionModel", "ModeloCorrección"_w1252 }.in(language, kOrder);
}

std::string_view ProjectFileOpenErrorText(const LanguageCode& language)
{
    return LocalizedText { "Impossible d'ouvrir le fichier de configuration", "Unable to open the config file",
        "Imposible abrir el fichero de configuración"_w1252 }
        .in(language, kOrder);
}

std::string_view FontMissingText(const LanguageCode& language)
{
    return LocalizedText { "Impossible d'ouvrir Times.ttf", "Unable to open Times.ttf", "Imposible abrir Times.ttf" }.in(
        language, kOrder);
}

std::string_view GraphicsFailedText(const LanguageCode& language)
{
    return LocalizedText { "Impossible de démarrer la bibliothèque graphique."_w1252,
        "Unable to start the graphics library.", "Imposible iniciar la biblioteca gráfica."_w1252 }
        .in(language, kOrder);
}

// The name of the file looked for is shown so that the user can see which place was tried.
std::string StudentsFileMissingText(const LanguageCode& language, std::string_view fileName)
{
    constexpr LocalizedText pattern {
        "Impossible de charger le fichier d'étudiants. Seuls le modèle vide et l'éventuel modèle corrigé ont été créés. (fichier cherché : %1)"_w1252,
        "Unable to load the students file. Only the empty model and the possible correction model have been created (file looked for: %1)",
        "Sólo el modelo vacío y el hipotético modelo de corrección han sido creados. (fichero buscado: %1)"_w1252
    };
    return substitute(pattern.in(language, kOrder), { fileName });
}

// The extension is put in as it is given, with or without a dot.
std::string ConversionErrorText(const LanguageCode& language, std::string_view extension)
{
    constexpr LocalizedText pattern { "Erreur lors de la conversion en %1", "Error during conversion in %1",
        "Error durante la conversión en %1"_w1252 };
    return substitute(pattern.in(language, kOrder), { extension });
}

// The limits 2 and 100 are written into each of the three texts. If the range accepted elsewhere
// changes, all three must be changed by hand.
std::string_view QuestionCountText(const LanguageCode& language)
{
    return LocalizedText { "Le nombre de questions doit être compris entre 2 et 100."_w1252,
        "The number of questions must be between 2 and 100.", "El número de preguntas debe estar entre 2 y 100."_w1252 }
        .in(language, kOrder);
}

// Here too the limit, 5, stands in the words themselves; only the upper bound is spoken of.
std::string_view AnswerCountText(const LanguageCode& language)
{
    return LocalizedText { "Le nombre de réponses ne peut pas dépasser 5."_w1252,
        "The number of possible answers cannot be more than 5.",
        "El número de respuestas posibles no puede ser mayor que 5."_w1252 }
        .in(language, kOrder);
}

// The longest title that fits is worked out by the caller; this only puts it between the quotation
// marks of the language.
std::string TitleTooWideText(const LanguageCode& language, std::string_view longestTitle)
{
    constexpr LocalizedText pattern {
        "Le titre est trop large : il atteindrait les repères des coins de la feuille. Le plus long titre qui tienne est « %1 »."_w1252,
        "The title is too wide: it would reach the corner marks of the sheet. The longest title that fits is \"%1\".",
        "El título es demasiado ancho: llegaría a las marcas de las esquinas de la hoja. El título más largo que cabe es « %1 »."_w1252
    };
    return substitute(pattern.in(language, kOrder), { longestTitle });
}

std::string_view EmptyProjectNameText(const LanguageCode& language)
{
    return LocalizedText { "Le nom du projet est vide : tapez un nom de projet."_w1252,
        "The project name is empty: type a project name.",
        "El nombre del proyecto está vacío: escriba un nombre de proyecto."_w1252 }
        .in(language, kOrder);
}

// The refused letters may be ones that Windows-1252 does not have, so the message cannot simply
// show them. Each is listed in a form that is plain ASCII: a question mark as "?" in quotes,
// U+4E2D as its code.
std::string ProjectNameLettersText(const LanguageCode& language, const std::vector<char32_t>& letters)
{
    constexpr LocalizedText pattern {
        "Le nom du projet contient des lettres que les noms de ses fichiers ne peuvent pas garder (%1) : tapez un nom sans ces lettres."_w1252,
        "The project name holds letters that the names of its files cannot keep (%1): type a name without these letters.",
        "El nombre del proyecto contiene letras que los nombres de sus ficheros no pueden conservar (%1): escriba un nombre sin esas letras."
    };
    std::string list;
    for (const char32_t letter : letters) {
        // Large enough for any value: the longest form, "U+" and eight hexadecimal digits, takes
        // 11 characters with the terminating zero.
        char shown[16];
        // The space and the control characters are left to the other branch, since nothing could
        // be seen between the quotes: a space is listed as U+0020. The bound 0x7F shuts out the
        // delete character and everything beyond ASCII, which also makes the cast to char
        // lossless.
        if (letter > U' ' && letter < 0x7F)
            std::snprintf(shown, sizeof shown, "\"%c\"", static_cast<char>(letter));
        else
            std::snprintf(shown, sizeof shown, "U+%04X", static_cast<unsigned>(letter));
        // A listed letter is never an empty text, so an empty list means that this is the first
        // one and takes no comma.
        list += (list.empty() ? "" : ", ") + std::string(shown);
    }
    return substitute(pattern.in(language, kOrder), { list });
}

std::string_view NoOutputFormatText(const LanguageCode& language)
{
    return LocalizedText { "Aucun format de sortie n'est choisi : aucun fichier n'a été écrit."_w1252,
        "No output format is chosen: no file has been written.",
        "No se ha elegido ningún formato de salida: no se ha escrito ningún fichero."_w1252 }
        .in(language, kOrder);
}

std::string BmpWriteFailedText(const LanguageCode& language, std::string_view fileName)
{
    constexpr LocalizedText pattern { "Impossible d'écrire le fichier %1."_w1252, "Unable to write the file %1.",
        "Imposible escribir el fichero %1." };
    return substitute(pattern.in(language, kOrder), { fileName });
}

// The names come as one text already joined, and the count separately. The pattern supplies the
// final full stop, so the reason should be a phrase without one, as SystemReasonText's own phrases
// are.
std::string FilesNotWrittenText(const LanguageCode& language, int count, std::string_view names, std::string_view reason)
{
    constexpr LocalizedText pattern { "%1 fichiers n'ont pas été écrits (%2) : %3."_w1252,
        "%1 files were not written (%2): %3.", "%1 ficheros no se han escrito (%2): %3." };
    return substitute(pattern.in(language, kOrder), { std::to_string(count), names, reason });
}

// The reasons in the brackets restate the rules by which a line of the students file is refused; a
// change to those rules needs a change in all three texts. The numbers are the lines' places in
// the file, not student numbers.
std::string RefusedStudentLinesText(const LanguageCode& language, const std::vector<int>& lineNumbers)
{
    constexpr LocalizedText pattern {
        "Aucune copie n'a été créée pour ces lignes du fichier d'étudiants (numéro manquant, négatif ou de plus de 8 chiffres, ou moins de trois champs séparés par des tabulations) : %1."_w1252,
        "No copy has been made for these lines of the students file (missing or negative number, number of more than 8 digits, or fewer than three fields separated by tabs): %1.",
        "No se ha creado ninguna copia para estas líneas del fichero de estudiantes (número ausente, negativo o de más de 8 cifras, o menos de tres campos separados por tabulaciones): %1."_w1252
    };
    return substitute(pattern.in(language, kOrder), { NumberList(lineNumbers) });
}

std::string NumberList(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    return text;
}

// Puts the common reasons for a failed write into the user's language. The codes are compared with
// std::errc conditions, not with raw numbers, so that a system's own error code matches when its
// category maps it to that condition. The phrases begin with a small letter and have no full stop,
// to stand after a colon inside another message.
std::string SystemReasonText(const LanguageCode& language, std::error_code reason)
{
    constexpr LocalizedText readOnly { "le dossier ou le fichier est en lecture seule", "the folder or the file is read-only",
        "la carpeta o el fichero es de solo lectura"_w1252 };
    constexpr LocalizedText noFolder { "ce dossier n'existe pas", "this folder does not exist", "esta carpeta no existe" };
    constexpr LocalizedText diskFull { "le disque est plein", "the disk is full", "el disco está lleno"_w1252 };
    // Three conditions share one phrase, since a write can be refused under any of them.
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted
        || reason == std::errc::read_only_file_system) {
        return std::string(readOnly.in(language, kOrder));
    }
    // Speaks of the folder because a file about to be written need not exist yet, so what is not
    // found is the path to it. For a file opened to be read this phrase would mislead.
    if (reason == std::errc::no_such_file_or_directory || reason == std::errc::not_a_directory)
        return std::string(noFolder.in(language, kOrder));
    if (reason == std::errc::no_space_on_device)
        return std::string(diskFull.in(language, kOrder));
    // Any other code gets the system's own words, which do not follow `language`. They are
    // converted from UTF-8 because the text they go into is Windows-1252.
    return cp1252::fromUtf8(reason.message());
}
