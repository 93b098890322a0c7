#include "creator/batch/BatchTexts.h"

#include "creator/engine/EngineTexts.h"
#include "platform/text/Cp1252.h"

namespace {

std::string_view choose(const LanguageCode& language, std::string_view french, std::string_view english,
    std::string_view spanish)
{
    return ChooseText(language, TextOrder::FrenchEnglishElseSpanish, french, english, spanish);
}

// Replaces each "%s" of the pattern, in order, by the next value.
std::string fill(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == "%s" && next < values.size()) {
            text += values[next++];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string answerRange(const LanguageCode& language, int answerCount)
{
    if (answerCount <= 0)
        return std::string(choose(language, "aucune", "none", "ninguna"));
    return std::string("A-") + static_cast<char>('A' + answerCount - 1);
}

} // namespace

std::string KeyTooLongText(const LanguageCode& language, int keyQuestions, int sheetQuestions)
{
    return fill(choose(language, "La clé donne %s questions, mais la feuille n'en a que %s."_w1252,
                    "The key gives %s questions, but the sheet has only %s.",
                    "La clave da %s preguntas, pero la hoja sólo tiene %s."_w1252),
        { std::to_string(keyQuestions), std::to_string(sheetQuestions) });
}

std::string KeyLetterText(const LanguageCode& language, int question, char letter, int answerCount)
{
    return fill(choose(language,
                    "La clé donne à la question %s la réponse \"%s\", que la feuille n'a pas (réponses : %s)."_w1252,
                    "The key gives question %s the answer \"%s\", which the sheet does not have (answers: %s).",
                    "La clave da a la pregunta %s la respuesta \"%s\", que la hoja no tiene (respuestas: %s)."_w1252),
        { std::to_string(question), std::string(1, letter), answerRange(language, answerCount) });
}

std::string ProjectLinesText(const LanguageCode& language, std::string_view projectName, const std::vector<int>& lines)
{
    return fill(choose(language,
                    "Le fichier de projet %s est inutilisable : ces lignes manquent ou ne sont pas des nombres : %s."_w1252,
                    "The project file %s cannot be used: these lines are missing or are not numbers: %s.",
                    "El fichero de proyecto %s no se puede usar: estas líneas faltan o no son números: %s."_w1252),
        { std::string(projectName), NumberList(lines) });
}

std::string PdfWriteFailedText(const LanguageCode& language, std::string_view fileName, std::string_view reason)
{
    return fill(choose(language, "Impossible d'écrire le fichier PDF %s : %s. Aucun PDF n'a été écrit."_w1252,
                    "Unable to write the PDF file %s: %s. No PDF has been written.",
                    "Imposible escribir el fichero PDF %s: %s. No se ha escrito ningún PDF."_w1252),
        { std::string(fileName), std::string(reason) });
}
