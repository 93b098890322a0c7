/*
 * Chooses the words of the correcting window for a language. Each text is a French, English and
 * Spanish triple from which In picks one; fixed texts come back as views, while those with %1, %2
 * or %3 are filled by substitute and come back as strings of their own. The functions keep nothing
 * between calls, so they may be called in any order and again whenever the language changes.
 */
#include "creator/correction/CorrectionTexts.h"

#include "creator/correction/CorrectionResource.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"
#include "platform/ui/DialogTemplate.h"

#include <array>
#include <charconv>

namespace correctiontexts {

namespace {

// The triples below must be written French, English, Spanish. Nothing checks this: two texts
// exchanged would compile and show the wrong language.
constexpr auto kOrder = TextOrder::FrenchEnglishElseSpanish;

// One row for each control of the template that has a text; the edits, the lists, the progress bar
// and its empty line have none and are left out. Literals with accented or other non-ASCII letters
// need _w1252 to become Windows-1252; plain ASCII ones are the same in both encodings and go
// without it.
constexpr ui::ControlText kControlTexts[] = {
    { IDC_CHOOSE_PROJECT, { "Projet...", "Project...", "Proyecto..." } },
    { IDC_PROJECT, { "Aucun projet", "No project", "Ningún proyecto"_w1252 } },
    { IDC_ADD_SCANS, { "Ajouter des scans...", "Add scans...", "Añadir escaneos..."_w1252 } },
    { IDC_ADD_FOLDER, { "Dossier...", "Folder...", "Carpeta..." } },
    { IDC_SCANS, { "Aucun scan : ajoutez-en ou glissez-les ici"_w1252, "No scan: add some or drop them here",
                     "Ningún escaneo: añádalos o suéltelos aquí"_w1252 } },
    { IDC_KEY_SHOWN, { "Clé :"_w1252, "Key:", "Clave:" } },
    { IDC_KEY_LABEL, { "Autre clé :"_w1252, "Other key:", "Otra clave:" } },
    { IDC_READ, { "Lire", "Read", "Leer" } },
    { IDC_STOP_READING, { "Annuler", "Cancel", "Cancelar" } },
    { IDC_NUMBER_LABEL, { "Numéro :"_w1252, "Number:", "Número:"_w1252 } },
    { IDC_NEXT_DOUBT, { "Doute suivant (F3)", "Next doubt (F3)", "Duda siguiente (F3)" } },
    { IDC_SAVE, { "Enregistrer", "Save", "Guardar" } },
    { ui::IDCANCEL, { "Fermer", "Close", "Cerrar" } },
};

// The callers pass a triple that dies at the end of their return statement and hand on the view
// they get. This holds only while the view points at the literals themselves, so a triple must not
// be made from strings built at run time.
std::string_view In(const LocalizedText& text, const LanguageCode& language)
{
    return text.in(language, kOrder);
}

} // namespace

// The span looks at a constant table that lasts as long as the program, so the caller may keep it.
std::span<const ui::ControlText> controlTexts()
{
    return kControlTexts;
}

std::string_view caption(const LanguageCode& language)
{
    return In({ "Correction des copies", "Correct the scans", "Corrección de las copias"_w1252 }, language);
}

// A filter is a shown name, a bar, then the pattern it stands for; the double bar ends the list.
std::string_view projectFilter(const LanguageCode& language)
{
    return In({ "Projets (*.ini)|*.ini||", "Projects (*.ini)|*.ini||", "Proyectos (*.ini)|*.ini||" }, language);
}

// The extensions stand twice in each language, first as the words shown, then as the pattern that
// does the filtering. A new format therefore has to be added in six places, or the window would
// announce one thing and list another.
std::string_view scansFilter(const LanguageCode& language)
{
    return In({ "Scans (*.pdf;*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.bmp)|*.pdf;*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.bmp||",
                  "Scans (*.pdf;*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.bmp)|*.pdf;*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.bmp||",
                  "Escaneos (*.pdf;*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.bmp)|*.pdf;*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.bmp||" },
        language);
}

// Joins the names with a comma and a space, so "a.pdf" and "b.png" give "Scans: a.pdf, b.png" in
// English. With no names the label stands alone.
std::string scans(const LanguageCode& language, const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return substitute(In({ "Scans : %1", "Scans: %1", "Escaneos: %1" }, language), { list });
}

// The dash keeps a question without letters in its place, so that the position in the list still
// tells the question: "A", "" and "BD" give "Key: A, -, BD". It also means that the list is no
// longer empty after the first question, which the test for the comma relies on.
std::string key(const LanguageCode& language, const std::vector<std::string>& letters)
{
    std::string list;
    for (const std::string& question : letters)
        list += (list.empty() ? "" : ", ") + (question.empty() ? std::string("-") : question);
    return substitute(In({ "Clé : %1"_w1252, "Key: %1", "Clave: %1" }, language), { list });
}

// The sample in brackets is a key of five questions, with two right letters for the third and none
// for the fourth, whose place between the commas is left empty.
std::string_view noKey(const LanguageCode& language)
{
    return In({ "Clé : aucune, tapez-la ci-dessous (A,C,BD,,E)"_w1252, "Key: none, type it below (A,C,BD,,E)",
                  "Clave: ninguna, escríbala abajo (A,C,BD,,E)"_w1252 },
        language);
}

// The rate is written with one decimal, 12.34 as "12.3", and with a point in every language, since
// to_chars does not look at the locale.
std::string progress(const LanguageCode& language, int read, int count, double perSecond)
{
    std::array<char, 32> rate {};
    // to_chars writes no terminating zero, so the length has to come from the end pointer it
    // returns. The view made from it looks into the local array, which is still there while
    // substitute builds its result.
    const auto end = std::to_chars(rate.data(), rate.data() + rate.size(), perSecond, std::chars_format::fixed, 1).ptr;
    return substitute(In({ "%1 pages lues sur %2, %3 pages par seconde", "%1 of %2 pages read, %3 pages a second",
                             "%1 páginas leídas de %2, %3 páginas por segundo"_w1252 },
                          language),
        { std::to_string(read), std::to_string(count), std::string_view(rate.data(), static_cast<std::size_t>(end - rate.data())) });
}

std::string_view cancelled(const LanguageCode& language)
{
    return In({ "Lecture annulée : rien n'a été écrit."_w1252, "Reading cancelled: nothing was written.",
                  "Lectura cancelada: no se escribió nada."_w1252 },
        language);
}

std::string_view nothingToRead(const LanguageCode& language)
{
    return In({ "Choisissez d'abord le projet et les scans."_w1252, "Choose the project and the scans first.",
                  "Elija primero el proyecto y los escaneos." },
        language);
}

// Gives the headings of the list of pages, from left to right. Whoever fills the list must put the
// cells in this same order.
std::vector<std::string> pageColumns(const LanguageCode& language)
{
    constexpr LocalizedText columns[] = {
        { "Copie", "Scan", "Copia" },
        { "Numéro"_w1252, "Number", "Número"_w1252 },
        { "Nom", "Name", "Nombre" },
        { "Points", "Points", "Puntos" },
        { "Note", "Mark", "Nota" },
        { "Doutes", "Doubts", "Dudas" },
    };
    std::vector<std::string> words;
    // The words are copied into strings, so the result depends on neither the local table nor the
    // language object.
    for (const LocalizedText& column : columns)
        words.emplace_back(In(column, language));
    return words;
}

std::string_view problemsColumn(const LanguageCode& language)
{
    return In({ "Pages non lues", "Pages not read", "Páginas no leídas"_w1252 }, language);
}

std::string_view yes(const LanguageCode& language)
{
    return In({ "oui", "yes", "sí"_w1252 }, language);
}

std::string_view no(const LanguageCode& language)
{
    return In({ "non", "no", "no" }, language);
}

std::string_view nothingToSave(const LanguageCode& language)
{
    return In({ "Aucune page lue : il n'y a rien à enregistrer."_w1252, "No page read: there is nothing to save.",
                  "Ninguna página leída: no hay nada que guardar."_w1252 },
        language);
}

// The reason comes after a colon and nothing follows it, so a short phrase such as those of
// SystemReasonText fits here.
std::string fileNotWritten(const LanguageCode& language, std::string_view file, std::string_view reason)
{
    return substitute(In({ "Impossible d'écrire %1 : %2"_w1252, "Unable to write %1: %2", "Imposible escribir %1: %2" }, language),
        { file, reason });
}

// The text ends with a question, so it needs a message box that can be answered. Only the marks
// file is named, being the one that the question offers to open.
std::string saved(const LanguageCode& language, std::string_view marksFile)
{
    return substitute(In({ "Le fichier de notes %1, le fichier des réponses et ses statistiques sont enregistrés.\n"
                           "Ouvrir le fichier de notes dans l'éditeur de notes ?"_w1252,
                          "The marks file %1, the answers file and its statistics are saved.\n"
                          "Open the marks file in the marks editor?",
                          "El archivo de notas %1, el archivo de respuestas y sus estadísticas están guardados.\n"
                          "¿Abrir el archivo de notas en el editor de notas?"_w1252 },
                          language),
        { marksFile });
}

std::string_view marksEditorNotStarted(const LanguageCode& language)
{
    return In({ "L'éditeur de notes tarvel-marks n'a pas pu être lancé."_w1252, "The marks editor tarvel-marks could not be started.",
                  "No se pudo iniciar el editor de notas tarvel-marks." },
        language);
}

} // namespace correctiontexts
