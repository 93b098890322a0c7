/*
 * Adds the language entry to a dialog's system menu and carries out its command. The command opens
 * CLanguageDlg on the code in use and, after OK, reports whether the language file was written.
 * The caller's code is only read, so the running program keeps its language.
 */
#include "shared/languagedialog/LanguageMenu.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/Substitute.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBoxService.h"
#include "shared/ErrorMessage.h"
#include "shared/languagedialog/CLanguageDlg.h"
#include "shared/languagedialog/LanguageDialogIds.h"

#include <filesystem>

namespace {

constexpr TextOrder kOrder = TextOrder::FrenchEnglishElseSpanish;

// Both messages are in the language just chosen, not the one in use: picking ES in a French
// program gives the Spanish text, even when the write failed.
void tellTheChoice(const CLanguageDlg& dialog)
{
    LanguageCode chosen;
    chosen.assign(dialog.m_strLanguage);
    if (dialog.m_bWritten) {
        constexpr LocalizedText done { "Ordalon et Tarvel parleront français dès leur prochain démarrage."_w1252,
            "Ordalon and Tarvel will speak English from their next start.",
            "Ordalon y Tarvel hablarán español a partir de su próximo inicio."_w1252 };
        ui::messageBoxWithProgramTitle(done.in(chosen, kOrder), ui::MessageIcon::Information);
        return;
    }
    constexpr LocalizedText failed {
        "Le fichier language.cfg n'a pas pu être écrit dans le dossier %1 : la langue reste la même."_w1252,
        "The file language.cfg could not be written in the folder %1: the language stays as it is.",
        "No se pudo escribir el fichero language.cfg en la carpeta %1: el idioma sigue siendo el mismo."_w1252 };
    ui::messageBox(substitute(failed.in(chosen, kOrder), { filenames::windows1252Name(std::filesystem::current_path()) }),
        ErrorCaption(chosen), ui::MessageIcon::Error);
}

} // namespace

void AppendLanguageEntry(ui::Dialog& dialog, const LanguageCode& language)
{
    constexpr LocalizedText entry { "&Langue...", "&Language...", "&Idioma..." };
    dialog.appendSystemMenuEntry(IDM_LANGUAGE, entry.in(language, kOrder));
}

bool OnLanguageCommand(int command, const LanguageCode& language)
{
    // The command is compared without its low four bits, which belong to the system. False leaves
    // any other command to the caller.
    if (ui::sysCommandId(command) != IDM_LANGUAGE)
        return false;
    CLanguageDlg dialog;
    dialog.m_strLanguage = std::string(language.view());
    // Cancelling shows no message, yet the command still counts as handled.
    if (dialog.DoModal() == ui::IDOK)
        tellTheChoice(dialog);
    return true;
}
