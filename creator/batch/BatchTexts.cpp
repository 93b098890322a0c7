/*
 * Builds the tool's messages from patterns in three languages. Each function picks the pattern for
 * the language and fills its numbered places with substitute. Patterns with accented letters are
 * converted by _w1252; the others are plain ASCII, which has the same bytes in Windows-1252. Text
 * passed in must already be in that encoding, as it is inserted among those bytes.
 */
#include "creator/batch/BatchTexts.h"

#include "creator/engine/EngineTexts.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/LocalizedText.h"

namespace {

// Must agree with the order in which the patterns below are written: French, English, Spanish.
constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

std::string answerRange(const LanguageCode& language, int answerCount)
{
    // Without this case, a count of 0 would give "A-@", the character before A.
    if (answerCount <= 0)
        return std::string(LocalizedText { "aucune", "none", "ninguna" }.in(language, kOrder));
    // 5 answers give "A-E", and a single one gives "A-A".
    return std::string("A-") + static_cast<char>('A' + answerCount - 1);
}

} // namespace

std::string KeyTooLongText(const LanguageCode& language, int keyQuestions, int sheetQuestions)
{
    constexpr LocalizedText pattern { "La clé donne %1 questions, mais la feuille n'en a que %2."_w1252,
        "The key gives %1 questions, but the sheet has only %2.", "La clave da %1 preguntas, pero la hoja sólo tiene %2."_w1252 };
    return substitute(pattern.in(language, kOrder), { std::to_string(keyQuestions), std::to_string(sheetQuestions) });
}

std::string KeyTooShortText(const LanguageCode& language, int keyQuestions, int sheetQuestions)
{
    constexpr LocalizedText pattern {
        "La clé donne %1 questions, mais la feuille en a %2 : donnez une réponse (ou rien entre deux virgules) pour chacune."_w1252,
        "The key gives %1 questions, but the sheet has %2: give an item (or nothing between two commas) for each.",
        "La clave da %1 preguntas, pero la hoja tiene %2: dé un elemento (o nada entre dos comas) para cada una."_w1252
    };
    return substitute(pattern.in(language, kOrder), { std::to_string(keyQuestions), std::to_string(sheetQuestions) });
}

// The question is numbered from 1, as the reader counts; AnswerKey::problem adds the one. For
// question 3, letter F and 5 answers, the English text names question 3, "F" and the range A-E.
std::string KeyLetterText(const LanguageCode& language, int question, char letter, int answerCount)
{
    constexpr LocalizedText pattern {
        "La clé donne à la question %1 la réponse \"%2\", que la feuille n'a pas (réponses : %3)."_w1252,
        "The key gives question %1 the answer \"%2\", which the sheet does not have (answers: %3).",
        "La clave da a la pregunta %1 la respuesta \"%2\", que la hoja no tiene (respuestas: %3)."_w1252
    };
    return substitute(pattern.in(language, kOrder),
        { std::to_string(question), std::string(1, letter), answerRange(language, answerCount) });
}

// The line numbers are listed in the order given, in a single message, so that the user can mend
// them all at once.
std::string ProjectLinesText(const LanguageCode& language, std::string_view projectName, const std::vector<int>& lines)
{
    constexpr LocalizedText pattern {
        "Le fichier de projet %1 est inutilisable : ces lignes manquent ou ne sont pas des nombres : %2."_w1252,
        "The project file %1 cannot be used: these lines are missing or are not numbers: %2.",
        "El fichero de proyecto %1 no se puede usar: estas líneas faltan o no son números: %2."_w1252
    };
    return substitute(pattern.in(language, kOrder), { projectName, NumberList(lines) });
}

// The reason stands in mid-sentence and the pattern adds the full stop after it, so it should come
// without one.
std::string PdfWriteFailedText(const LanguageCode& language, std::string_view fileName, std::string_view reason)
{
    constexpr LocalizedText pattern { "Impossible d'écrire le fichier PDF %1 : %2. Aucun PDF n'a été écrit."_w1252,
        "Unable to write the PDF file %1: %2. No PDF has been written.",
        "Imposible escribir el fichero PDF %1: %2. No se ha escrito ningún PDF."_w1252 };
    return substitute(pattern.in(language, kOrder), { fileName, reason });
}
