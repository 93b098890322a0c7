/*
 * Describes the correcting dialog as one table, from which the window is laid out: identifier,
 * caption, size, window styles, then a row for each control with its kind, place, text and styles.
 * The table is built once and handed out by reference. The texts are the French ones; controlTexts
 * in CorrectionTexts.cpp holds them again under the same identifiers, with the English and the
 * Spanish, so a control with a text that is added, renamed or removed here needs the same change
 * there.
 */
#include "creator/correction/CorrectionTemplate.h"

#include "creator/correction/CorrectionResource.h"
#include "platform/text/Cp1252.h"

using namespace ui;

// The rows are in the order of the tab stops.
const DialogTemplate& correctionTemplate()
{
    // Built at the first call and kept until the program ends, so the reference stays good. Places
    // are left, top, width and height in dialog units. The controls end at 262 (7 + 255) and
    // kScanPlace begins at 270; it ends at 633 across and 393 down, 7 short of the 640 by 400
    // window. A control made wider than this column would lie over the scanned page. The cancel
    // button starts disabled, as no reading is under way when the window opens.
    static const DialogTemplate dialog {
        IDD_CORRECTION,
        "Correction des copies",
        640,
        400,
        dialogStyle::Caption | dialogStyle::SystemMenu | dialogStyle::TaskbarButton,
        {
            { IDC_CHOOSE_PROJECT, ControlKind::PushButton, { 7, 7, 80, 14 }, "Projet...", style::TabStop },
            { IDC_PROJECT, ControlKind::StaticText, { 92, 10, 170, 8 }, "Aucun projet" },
            { IDC_ADD_SCANS, ControlKind::PushButton, { 7, 24, 80, 14 }, "Ajouter des scans...", style::TabStop },
            { IDC_ADD_FOLDER, ControlKind::PushButton, { 92, 24, 50, 14 }, "Dossier...", style::TabStop },
            { IDC_SCANS, ControlKind::StaticText, { 147, 27, 115, 8 }, "Aucun scan : ajoutez-en ou glissez-les ici"_w1252 },
            { IDC_KEY_SHOWN, ControlKind::StaticText, { 7, 43, 255, 8 }, "Clé :"_w1252 },
            { IDC_KEY_LABEL, ControlKind::StaticText, { 7, 57, 60, 8 }, "Autre clé :"_w1252 },
            { IDC_KEY, ControlKind::Edit, { 70, 55, 192, 13 }, {}, style::FramedEdit | style::UpperCase },
            { IDC_READ, ControlKind::PushButton, { 7, 72, 60, 14 }, "Lire", style::TabStop },
            { IDC_STOP_READING, ControlKind::PushButton, { 72, 72, 60, 14 }, "Annuler", style::TabStop | style::Disabled },
            { IDC_PROGRESS, ControlKind::ProgressBar, { 137, 73, 125, 12 } },
            { IDC_PROGRESS_TEXT, ControlKind::StaticText, { 7, 90, 255, 8 }, {} },
            { IDC_PAGES, ControlKind::ListView, { 7, 102, 255, 200 }, {}, style::Border | style::TabStop },
            { IDC_PROBLEMS, ControlKind::ListView, { 7, 306, 255, 50 }, {}, style::Border | style::TabStop },
            { IDC_NUMBER_LABEL, ControlKind::StaticText, { 7, 363, 50, 8 }, "Numéro :"_w1252 },
            { IDC_NUMBER, ControlKind::Edit, { 60, 361, 60, 13 }, {}, style::FramedEdit, 8 },
            { IDC_NEXT_DOUBT, ControlKind::PushButton, { 130, 360, 132, 14 }, "Doute suivant (F3)", style::TabStop },
            { IDC_SAVE, ControlKind::PushButton, { 7, 379, 80, 14 }, "Enregistrer", style::TabStop },
            { IDCANCEL, ControlKind::PushButton, { 182, 379, 80, 14 }, "Fermer", style::TabStop },
        },
    };
    return dialog;
}
