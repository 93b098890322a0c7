/*
 * Chooses each message among three texts by the language code handed in, and keeps no state
 * between calls. Fixed messages come back as views; those with a path, a count or a list of
 * students are built at each call, by substitute or by joining strings, and come back as strings
 * of their own. Texts with characters outside ASCII carry the _w1252 suffix, and an added one
 * needs it too.
 */
#include "students/marks/MarkMessages.h"

#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "shared/LocalizedText.h"
#include "students/marks/CMarkTable.h"

namespace markmessages {

// The initialisers below list their texts as French, English, Spanish to match this order; two
// swapped texts would still compile and show the wrong language.
constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

std::string_view MarkOutOfRange(const LanguageCode& language)
{
    // The bounds are written out in all three texts, so another range of marks means editing each
    // of them.
    return LocalizedText { "La note doit être comprise entre 0 et 20 ou -1 pour un candidat défaillant"_w1252,
        "Mark but be in the interval [0  20] or -1 pour a not present student"_w1252,
        "La nota tiene que colocarse en el intervalo [0 - 20] o -1 para un estudiante que no se presentó"_w1252 }.in(language, kOrder);
}

std::string_view MarksUpdated(const LanguageCode& language)
{
    return LocalizedText { "Notes mises à jour"_w1252, "Marks updated", "Notas actualizadas" }.in(language, kOrder);
}

std::string_view ReportNotEditable(const LanguageCode& language)
{
    return LocalizedText { "Attention, le fichier de notes final n'est pas éditable par Tarvel !"_w1252,
        "Be careful, the output marks file is not editable by Tarvel !",
        "Cuidado, no se puede editar con Tarvel el fichero final de notas !" }.in(language, kOrder);
}

std::string OperationFinished(const LanguageCode& language, std::string_view reportPath)
{
    // The two line breaks leave an empty line between the sentence and the path.
    return std::string(LocalizedText { "Opération terminée !"_w1252, "Operation finished !", "Operación terminada ! "_w1252 }.in(language, kOrder))
        + "\n\n" + std::string(reportPath);
}

std::string_view SuccessCaption(const LanguageCode& language)
{
    return LocalizedText { "Succès"_w1252, "Success", "Exito" }.in(language, kOrder);
}

std::string RowsLeftOut(const LanguageCode& language, int count)
{
    // The suffix after the last piece applies to the whole joined literal. %1 is the table's
    // capacity and %2 the count of rows left out, so a translation may place them in another order
    // but must not exchange their meaning.
    constexpr LocalizedText pattern {
        "Le tableau de notes contient au plus %1 étudiants : %2 étudiant(s) du fichier n'ont pas été lus. "
        "ordalon-correct --out peut écrire un fichier de notes par classe."_w1252,
        "The marks table holds at most %1 students: %2 student(s) of the file were not read. "
        "ordalon-correct --out can write one marks file per class."_w1252,
        "La tabla de notas contiene como máximo %1 estudiantes: %2 estudiante(s) del fichero no se han leído. "
        "ordalon-correct --out puede escribir un fichero de notas por clase."_w1252
    };
    return substitute(pattern.in(language, kOrder), { std::to_string(CMarkTable::kCapacity), std::to_string(count) });
}

std::string MarksNotNumbers(const LanguageCode& language, std::string_view students)
{
    // The list goes in as the caller joined it, so its separators are the same in every language.
    constexpr LocalizedText pattern {
        "Ces notes du fichier ne sont pas des nombres ; elles ne comptent dans aucun calcul tant que vous ne les avez pas corrigées dans la liste : %1."_w1252,
        "These marks of the file are not numbers; they count in no computation until you correct them in the list: %1."_w1252,
        "Estas notas del fichero no son números; no cuentan en ningún cálculo hasta que las corrija en la lista: %1."_w1252
    };
    return substitute(pattern.in(language, kOrder), { students });
}

std::string_view PointsNotNumber(const LanguageCode& language)
{
    // The text states that no mark was changed, so it is true only where the points are read
    // before any row is touched.
    return LocalizedText { "Le nombre de points n'est pas un nombre : aucune note n'a été changée."_w1252,
        "The number of points is not a number: no mark was changed."_w1252,
        "El número de puntos no es un número: no se ha cambiado ninguna nota."_w1252 }.in(language, kOrder);
}

std::string_view UnsavedChanges(const LanguageCode& language)
{
    return LocalizedText { "Vos modifications ne sont dans aucun rapport enregistré. Revenir sans les enregistrer ?"_w1252,
        "Your changes are in no saved report. Go back without saving them?"_w1252,
        "Sus cambios no están en ningún informe grabado. ¿Volver sin grabarlos?"_w1252 }.in(language, kOrder);
}

std::string ReplaceReport(const LanguageCode& language, std::string_view reportPath)
{
    constexpr LocalizedText pattern {
        "Le rapport \"%1\" existe déjà, peut-être celui d'un autre examen. Le remplacer, avec son classeur, ou enregistrer ce rapport sous un autre nom ?"_w1252,
        "The report \"%1\" already exists, perhaps another exam's. Replace it, and its workbook, or save this report under another name?"_w1252,
        "El informe \"%1\" ya existe, quizás el de otro examen. ¿Sustituirlo, con su libro, o grabar este informe con otro nombre?"_w1252
    };
    return substitute(pattern.in(language, kOrder), { reportPath });
}

std::vector<std::string> ReplaceReportAnswers(const LanguageCode& language)
{
    constexpr LocalizedText replace { "Remplacer", "Replace", "Sustituir" };
    constexpr LocalizedText saveAs { "Enregistrer sous…"_w1252, "Save as…"_w1252, "Guardar como…"_w1252 };
    constexpr LocalizedText cancel { "Annuler", "Cancel", "Cancelar" };
    // The answers stand in one order whatever the language (replace, save under another name,
    // cancel), so a position means the same answer in all three.
    return { std::string(replace.in(language, kOrder)), std::string(saveAs.in(language, kOrder)),
        std::string(cancel.in(language, kOrder)) };
}

} // namespace markmessages
