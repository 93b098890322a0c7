/*
 * Holds the main dialog's wording in French, English and Spanish and hands it out in two ways.
 * Control texts, tooltips and tab titles are tables that pair a number with three texts; they are
 * returned whole, so the language is chosen by whoever applies them. The two messages take the
 * language as an argument and pick their text here. Accented texts carry the _w1252 suffix so that
 * they are stored in Windows-1252 like the other sheet and dialog texts, while plain ASCII ones
 * read the same in both encodings and go without it.
 */
#include "creator/shell/MainDialogTexts.h"

#include "creator/engine/EngineTexts.h"
#include "creator/res/resource.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "platform/ui/DialogTemplate.h"
#include "shared/LocalizedText.h"

// Each row gives a control's identifier, then its French, English and Spanish text; the position
// alone tells the language, so a new row must keep that order. An ampersand marks the next letter
// as the button's keyboard shortcut, as Q in "&Quitter". The Save button, ui::IDOK, has a tooltip
// but no row here, so this table leaves its text alone.
const std::vector<ui::ControlText>& MainDialogControlTexts()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. An accented text added without _w1252 would show wrong
    // letters: in UTF-8 "é" is two bytes, in Windows-1252 the single byte 0xE9.
    static const std::vector<ui::ControlText> texts {
        { ui::IDCANCEL, { "&Quitter", "Exit", "&Salir" } },
        { IDC_QUESTION_COUNT_LABEL, { "Nombre de questions", "Number of questions", "Número de preguntas"_w1252 } },
        { IDC_ANSWER_COUNT_LABEL, { "Nombre de réponses"_w1252,
            "Number of posible answers", "Número de respuestas posibles"_w1252 } },
        { IDC_TITLE_LABEL, { "Titre", "Title", "Título"_w1252 } },
        { IDC_EMPTY_MODEL_LABEL, { "Nom de fichier du modèle vide"_w1252,
            "Empty model name", "Nombre del modelo vacío"_w1252 } },
        { IDC_FORMAT_GROUP, { "Format de sortie", "Output formats", "Formatos de salida" } },
        { IDC_PROJECT_NAME_LABEL, { "NOM DU PROJET", "PROJECT NAME", "NOMBRE DEL PROYECTO" } },
        { IDC_LOAD_PROJECT, { "&Charger un projet", "Load a project", "Cargar un proyecto" } },
        { IDC_INDIVIDUALIZED, { "Copies individualisées (fichier d'étudiants requis)"_w1252,
            "Indivualized papers (a students file is required)",
            "Copias individualizadas (se requiere un fichero de estudiantes)" } },
        { IDC_ANONYMOUS, { "Copies anonymes ", "Anonymous papers", "Copias anónimas"_w1252 } },
        { IDC_COPY_COUNT_LABEL, { "Copies anonymes numérotées de 1 à N"_w1252,
            "Anonymous papers with numbers from 1 to N", "Copias anónimas numeradas de 1 à N"_w1252 } },
        { IDC_N_VALUE_LABEL, { "Valeur de N", "N value", "Valor de N" } },
        { IDC_MODE_DIGITS, { "Chiffres arabes (manuscrits ou pré-écrits)"_w1252,
            "Handwritten digits", "Cifras manuscritas" } },
        { IDC_MODE_DIGIT_BOXES, { "Chiffres sous forme de cases", "Digits with boxes", "Cifras con casillas" } },
        { IDC_MODE_NONE, { "Pas de reconnaissance du numéro d'étudiant"_w1252,
            "No student number recognition", "Sin reconocimiento de cifras" } },
        { IDC_PRINT, { "&Imprimer le modèle visualisé"_w1252,
            "Print viewed model", "Impresar el modelo de la pantalla" } },
        { IDC_CORRECTION_MODEL_LABEL, { "Nom de fichier du modèle corrigé"_w1252,
            "Correction model name", "Nombre del modelo de corrección"_w1252 } },
    };
    return texts;
}

// The rows have the same shape as the control texts. For the question count, the answer count, the
// title and the project name the key is the label's identifier, so the tip belongs to the label
// and not to the entry field beside it.
const std::vector<ui::ControlText>& MainDialogToolTips()
{
    // Long tips are split into adjacent literals, which the compiler joins before it applies the
    // suffix. One _w1252 after the last piece therefore converts the whole tip, and the pieces
    // before it need none. Each piece must end with its own space where a word ends, since joining
    // adds nothing between them.
    static const std::vector<ui::ControlText> tips {
        { IDC_QUESTION_COUNT_LABEL, { "Nombre de questions de l'énoncé."_w1252, "Exam number of questions",
            "Número de preguntas del examen (entre 2 y 100)"_w1252 } },
        { IDC_ANSWER_COUNT_LABEL, { "Nombre (maximal) de réponses proposées à chaque question (A, B, C, ...)."_w1252,
            "Number of possible answers (A, B, C, ...).", "Número de respuestas posibles (A, B, C, ...)."_w1252 } },
        { IDC_TITLE_LABEL, { "Intitulé de l'épreuve. Doit tenir sur une seule ligne."_w1252, "Exam title",
            "Título del examen"_w1252 } },
        { IDC_INDIVIDUALIZED,
            { "Les copies individualisées marquent le numéro d'étudiant à partir des renseignements contenus dans le "
            "fichier étudiants.txt."_w1252,
            "With individualized papers, the software writes each student number thanks to the students.txt datas.",
            "Con copias individualizadas, el programa escribe cada número de matrícula gracias a los datos contenidos "
            "en el fichero estudiantes.txt"_w1252 } },
        { IDC_MODE_NONE,
            { "Aucun système informatique de reconnaissance du numéro. Le bas de la copie est donc vide et libre"_w1252,
            "No student number recognition. The foot of each paper model will be empty",
            "No hay reconocimiento de número de matrícula. El pie del modelo queda libre"_w1252 } },
        { IDC_ANONYMOUS,
            { "En cas d'activation de la case, seul le numéro d'étudiant pré-écrit apparaîtra (sans l'identité de "
            "l'étudiant)."_w1252,
            "If checked, only the pre-written student number will appear (without the name & first name).",
            "Si se seleccione la opción, el mero número de matrícula aparecerá (sin los apellido y nombre)"_w1252 } },
        { IDC_PROJECT_NAME_LABEL,
            { "Les projets sont sauvegardés au format ini. Donnez simplement un nom pour ce fichier (sans l'extension "
            ".ini)"_w1252,
            "Projects are save to a .ini file. Only give a name (without the .ini extension)",
            "Proyectos están grabados en .ini. Indica un nombre (sin la extensión .ini)"_w1252 } },
        { IDC_LOAD_PROJECT,
            { "Charger un projet au format ini permet de restaurer les données du dernier modèle vide généré. Attention "
            "le chargement ne restaure pas le modèle corrigé."_w1252,
            "Load a project. Be careful keys points in correction model are not restored",
            "Carga un proyecto. Cuidado, las coordenadas de los puntos claves de la calibración no se salvaguardan"_w1252 } },
        { IDC_MODE_DIGITS,
            { "Si aucune case n'est cochée et si N=0 alors les étudiants devront eux mêmes remplir les cases avec leur "
            "numéro d'étudiant. Dans tous les autres cas, les numéros seront pré-écrits."_w1252,
            "If no box is checked and if N=0 so students will fill themselves the paper with their student number. In "
            "other cases student number will be pre-written",
            "Si no se activa ninguna casilla y si N = 0, los estudiantes tendrán que escribir sí mismos su número de "
            "matrícula. En los otros casos, las hojas contendrán un número preescrito."_w1252 } },
        { ui::IDOK,
            { "Sauvegarde le projet (fichier .ini), le modèle vide, le modèle corrigé si des réponses ont été marquées "
            "sur l'aperçu (copies individualisées ou non : il garde les bonnes réponses pour la correction des copies), et les copies numérotées ou individualisées. Sur l'aperçu, un clic gauche marque une bonne "
            "réponse et un clic droit annule le dernier marquage."_w1252,
            "Saves the project (.ini file), the empty model, the correction model when answers were marked on the "
            "preview (individualized copies or not: it keeps the right answers for correcting the scans), and the numbered or individualized copies. On the preview, a left click marks a right answer "
            "and a right click undoes the last mark.",
            "Guarda el proyecto (fichero .ini), el modelo vacío, el modelo de corrección si se marcaron respuestas en "
            "la vista previa (copias individualizadas o no: guarda las respuestas correctas para corregir las copias), y las copias numeradas o individualizadas. En la vista previa, un clic izquierdo marca "
            "una respuesta correcta y un clic derecho deshace la última marca."_w1252 } },
    };
    return tips;
}

// The numbers here are tab positions, not control identifiers. They have to agree with
// kGeneralTab, kStudentNumberTab and kVisualizationTab in COrdalonDlg (0, 1 and 2), so moving a
// tab means changing both places.
const std::vector<ui::ControlText>& MainDialogTabTitles()
{
    static const std::vector<ui::ControlText> titles {
        { 0, { "Généralités"_w1252, "General settings", "Generalidades" } },
        { 1, { "Numérotation des copies"_w1252, "Student numbers", "Números de matrícula"_w1252 } },
        { 2, { "Visualisation", "Visualization", "Visualización"_w1252 } },
    };
    return titles;
}

// Chooses the sentence for the language, then fills its three numbered places. The result is a new
// string that the caller owns, so it does not depend on how long fileName and folder live.
std::string ProjectFileCreateErrorText(
    const LanguageCode& language, std::string_view fileName, std::string_view folder, std::error_code reason)
{
    // The places are numbered so that a translation may put them in another order without a change
    // to the call below. All three sentences must keep %1, %2 and %3, because the same values are
    // passed whatever the language.
    constexpr LocalizedText pattern {
        "Impossible de créer le fichier de projet %1 dans le dossier %2 (%3) : aucun fichier n'a été écrit."_w1252,
        "Unable to create the project file %1 in the folder %2 (%3): no file has been written.",
        "Imposible crear el fichero de proyecto %1 en la carpeta %2 (%3): no se ha escrito ningún fichero."_w1252
    };
    // The values go in by position: the file name for %1, the folder for %2, the reason for %3.
    // With "exam.ini" and "/work" the English text begins "Unable to create the project file
    // exam.ini in the folder /work". The reason gets the same language code as the sentence around
    // it.
    return substitute(pattern.in(language, TextOrder::FrenchEnglishElseSpanish),
        { fileName, folder, SystemReasonText(language, reason) });
}

// Nothing is inserted into this question, so it returns a view instead of building a string as the
// project file message does.
std::string_view QuitWithoutSavingText(const LanguageCode& language)
{
    // One wording serves both kinds of loss, so the question also mentions marked answers when
    // only a setting has changed, and the reverse.
    constexpr LocalizedText question {
        "Les réglages modifiés et les bonnes réponses marquées sur l'aperçu n'ont pas été sauvegardés. "
        "Quitter sans sauvegarder ?"_w1252,
        "The changed settings and the right answers marked on the preview have not been saved. Quit without saving?",
        "Los ajustes modificados y las respuestas correctas marcadas en la vista previa no se han guardado. "
        "¿Salir sin guardar?"_w1252
    };
    // The TextOrder value has to match the order in which the texts stand above: French, English,
    // Spanish.
    return question.in(language, TextOrder::FrenchEnglishElseSpanish);
}
