#include "creator/correct/CorrectTexts.h"

#include "platform/text/Cp1252.h"

namespace {

std::string_view choose(const LanguageCode& language, std::string_view french, std::string_view english,
    std::string_view spanish)
{
    return ChooseText(language, TextOrder::FrenchEnglishElseSpanish, french, english, spanish);
}

std::string around(std::string_view before, std::string_view value, std::string_view after = {})
{
    return std::string(before) + std::string(value) + std::string(after);
}

} // namespace

std::string_view MarksFileSuffix(const LanguageCode& language)
{
    return choose(language, " - notes.htm", " - marks.htm", " - notas.htm");
}

std::string ScanUnreadableText(const LanguageCode& language, std::string_view file)
{
    return around(choose(language, "Impossible de lire le scan ", "Unable to read the scan ", "Imposible leer el escaneo "), file);
}

std::string ScanWithoutPagesText(const LanguageCode& language, std::string_view file)
{
    return around(choose(language, "Le scan ", "The scan ", "El escaneo "), file,
        choose(language, " ne contient aucune page", " holds no page", " no contiene ninguna página"_w1252));
}

std::string ScanCutText(const LanguageCode& language, std::string_view file, int pagesRead)
{
    return around(choose(language, "Le scan ", "The scan ", "El escaneo "), file,
        around(choose(language, " est coupé après la page "_w1252, " is cut short after page ", " está cortado después de la página "_w1252),
            std::to_string(pagesRead),
            choose(language, " : les pages suivantes sont perdues, scannez-les de nouveau",
                ": the pages after it are lost, scan them again",
                ": las páginas siguientes se pierden, escanéelas de nuevo"_w1252)));
}

std::string SharedNumberText(const LanguageCode& language, int number, const std::vector<std::string>& pages)
{
    std::string list;
    for (const std::string& page : pages)
        list += (list.empty() ? "" : ", ") + page;
    return around(choose(language, "Le numéro "_w1252, "The number ", "El número "_w1252), std::to_string(number),
        around(choose(language, " figure sur plusieurs pages : ", " is on several pages: ", " figura en varias páginas: "_w1252),
            list, choose(language, " (marquées douteuses)"_w1252, " (marked as doubts)", " (marcadas como dudosas)")));
}

std::string PageTooLargeText(const LanguageCode& language, std::string_view page, int width, int height)
{
    const std::string pixels = std::to_string(width) + " x " + std::to_string(height);
    return around(around(choose(language, "La page ", "The page ", "La página "_w1252), page,
                      choose(language, " est trop grande (", " is too large (", " es demasiado grande (")),
        pixels,
        choose(language, " pixels) : scannez-la à 600 dpi au plus ; page ignorée"_w1252,
            " pixels): scan it at 600 dpi or less; the page is skipped",
            " píxeles): escanéela a 600 ppp como máximo; se omite la página"_w1252));
}

std::string PageUnreadableText(const LanguageCode& language, std::string_view page)
{
    return around(choose(language, "Impossible de lire ", "Unable to read ", "Imposible leer "), page,
        choose(language, " : page ignorée"_w1252, ": the page is skipped", ": se omite la página"_w1252));
}

std::string NoCornerMarksText(const LanguageCode& language, std::string_view page)
{
    return around(choose(language, "Les trois marques de coin sont introuvables sur ", "The three corner marks are not found on ",
                      "No se encuentran las tres marcas de esquina en "),
        page, choose(language, " : page ignorée"_w1252, ": the page is skipped", ": se omite la página"_w1252));
}

std::string NoCorrectionModelText(const LanguageCode& language, std::string_view model)
{
    return around(choose(language, "Modèle de correction introuvable : "_w1252, "Correction model not found: ",
                      "No se encuentra el modelo de corrección: "_w1252),
        model,
        choose(language, " (donnez les bonnes réponses avec --key)"_w1252, " (give the right answers with --key)",
            " (indique las respuestas correctas con --key)"));
}

std::string ModelUnreadableText(const LanguageCode& language, std::string_view model)
{
    return around(choose(language, "Le modèle de correction n'a pas pu être lu : "_w1252, "The correction model could not be read: ",
                      "No se pudo leer el modelo de corrección: "_w1252),
        model);
}

std::string MarksFileFailedText(const LanguageCode& language, std::string_view file)
{
    return around(choose(language, "Impossible d'écrire le fichier de notes "_w1252, "Unable to write the marks file ",
                      "Imposible escribir el archivo de notas "),
        file);
}

std::string PageName(const LanguageCode& language, std::string_view file, int page, int pageCount)
{
    if (pageCount <= 1)
        return std::string(file);
    return around(file, choose(language, " page ", " page ", " página "_w1252), std::to_string(page + 1));
}
