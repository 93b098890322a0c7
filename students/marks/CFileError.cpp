/*
 * Turns a failed file operation into one sentence for the user, in French, English or Spanish.
 * FileErrorOf translates the outcome of a write into a CFileError, or into nothing when the write
 * succeeded; Text later joins what was attempted, the file's name and the reason. The language is
 * chosen only when Text is called, so an error carries just the action, the error number and the
 * path. The pieces are joined byte by byte, so each has to be in Windows-1252 already.
 */
#include "students/marks/CFileError.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileWriting.h"
#include "shared/LocalizedText.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

// Shared by every lookup below, so that the action and the reason in one sentence come out in the
// same language.
constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

LocalizedText ActionWording(FileAction action)
{
    switch (action) {
    case FileAction::Open:
        return { "Impossible d'ouvrir le fichier"_w1252, "Cannot open the file"_w1252,
            "No se puede abrir el fichero"_w1252 };
    case FileAction::Create:
        return { "Impossible de créer le fichier"_w1252, "Cannot create the file"_w1252,
            "No se puede crear el fichero"_w1252 };
    case FileAction::Replace:
        return { "Impossible de remplacer le fichier"_w1252, "Cannot replace the file"_w1252,
            "No se puede reemplazar el fichero"_w1252 };
    // Shares the return after the switch, which also words any value outside the enumeration.
    case FileAction::Write:
        break;
    }
    return { "Impossible d'écrire le fichier"_w1252, "Cannot write the file"_w1252,
        "No se puede escribir el fichero"_w1252 };
}

// The reasons a teacher can act on; any other one is worded by the system.
std::string Reason(const LanguageCode& language, int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return std::string(LocalizedText { "le fichier ou son dossier n'existe pas"_w1252,
            "the file or its folder does not exist"_w1252, "el fichero o su carpeta no existe"_w1252 }.in(language, kOrder));
    // Both numbers mean a refusal to the user, so they share one wording.
    case EACCES:
    case EPERM:
        return std::string(LocalizedText { "accès refusé"_w1252, "access denied"_w1252,
            "acceso denegado"_w1252 }.in(language, kOrder));
    case EISDIR:
        return std::string(LocalizedText { "c'est un dossier"_w1252, "it is a folder"_w1252,
            "es una carpeta"_w1252 }.in(language, kOrder));
    case ENOTDIR:
        return std::string(LocalizedText { "une partie du chemin n'est pas un dossier"_w1252,
            "a part of the path is not a folder"_w1252, "una parte de la ruta no es una carpeta"_w1252 }.in(language, kOrder));
    case EROFS:
        return std::string(LocalizedText { "le support est en lecture seule"_w1252,
            "the medium is read-only"_w1252, "el soporte es de solo lectura"_w1252 }.in(language, kOrder));
    case ENOSPC:
        return std::string(LocalizedText { "le disque est plein"_w1252, "the disk is full"_w1252,
            "el disco está lleno"_w1252 }.in(language, kOrder));
    case ENODEV:
        return std::string(LocalizedText { "ce n'est pas un fichier ordinaire"_w1252,
            "it is not an ordinary file"_w1252, "no es un fichero normal"_w1252 }.in(language, kOrder));
    case EFBIG:
        return std::string(LocalizedText { "le fichier est bien trop grand"_w1252,
            "the file is far too large"_w1252, "el fichero es demasiado grande"_w1252 }.in(language, kOrder));
    default:
        // The system's text doesn't follow the language parameter, so this reason may be in
        // another language than the rest of the sentence. It is converted because the other pieces
        // are Windows-1252.
        return cp1252::fromUtf8(std::strerror(errorNumber));
    }
}

} // namespace

// For example, Open with EACCES in English gives: Cannot open the file "name" : access denied.
std::string CFileError::Text(const LanguageCode& language) const
{
    std::string text(ActionWording(action).in(language, kOrder));
    text += " \"";
    text += filenames::windows1252Name(path);
    text += "\" : ";
    // Replace has its own fixed reason and never consults errorNumber, which FileErrorOf sets to 0
    // for it; passing that 0 to Reason would fetch the system's text for no error.
    text += action == FileAction::Replace
        ? std::string(LocalizedText { "il est en lecture seule"_w1252, "it is read-only"_w1252,
            "es de solo lectura"_w1252 }.in(language, kOrder))
        : Reason(language, errorNumber);
    text += '.';
    return text;
}

std::optional<CFileError> FileErrorOf(const filewriting::WriteResult& result, const std::filesystem::path& path)
{
    switch (result.failure) {
    case filewriting::WriteFailure::None:
        return std::nullopt;
    case filewriting::WriteFailure::ReadOnly:
        return CFileError { FileAction::Replace, 0, path };
    case filewriting::WriteFailure::NotCreated:
        return CFileError { FileAction::Create, result.errorNumber, path };
    // Leaves the switch for the final return, so any failure not matched above is reported as a
    // Write error with its number.
    case filewriting::WriteFailure::NotWritten:
        break;
    }
    return CFileError { FileAction::Write, result.errorNumber, path };
}
