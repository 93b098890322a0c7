/*
 * Describes the main dialog as one table of rows, each giving a control's number, kind, rectangle,
 * text and style. COrdalonDlg hands the table to its base class and addresses the controls by the
 * numbers of resource.h. The texts here are French; the dialog replaces them for the language
 * chosen while it initialises. Which rows belong to which tab is not recorded here but in the
 * control lists of COrdalonDlg.cpp, so a control added here and left out of those lists is not
 * hidden when the tab changes.
 */
#include "creator/res/DialogTemplates.h"

#include "creator/res/resource.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/DialogTemplate.h"

using namespace ui;

namespace {

// Shared by the two model-name boxes. The main dialog derives both names again each time it takes
// the settings and writes them back, so text typed there would be lost.
constexpr unsigned kReadOnlyStyle = style::FramedEdit | style::ReadOnly;

} // namespace

// The controls of the three tabs overlap: only one tab's controls are shown at a time. The fields
// of the first tab come first, so that the focus starts in the number of questions.
const DialogTemplate& MainDialogTemplate()
{
    // Rectangles are x, y, width, height: the tab strip starts at 14 and is 484 wide, so the
    // slider starts at 498 and its 19 units end at the dialog's width of 517. The strip's height
    // of 254 also sets where the preview ends and how far it scrolls, because the dialog measures
    // it before shrinking the strip to its titles. In each set of radio buttons only the first row
    // carries Group and TabStop. Texts with accented letters need the _w1252 suffix; plain ASCII
    // ones go without.
    static const DialogTemplate dialog {
        IDD_ORDALON_DIALOG,
        "Ordalon",
        517,
        306,
        dialogStyle::Caption | dialogStyle::SystemMenu | dialogStyle::ContextHelp | dialogStyle::TaskbarButton,
        {
            { IDC_QUESTION_COUNT_LABEL, ControlKind::StaticText, { 28, 27, 68, 8 }, "Nombre de questions", style::Notify },
            { IDC_QUESTION_COUNT, ControlKind::Edit, { 107, 26, 40, 14 }, {}, style::FramedEdit },
            { IDC_ANSWER_COUNT_LABEL, ControlKind::StaticText, { 169, 28, 111, 8 }, "Nombre de réponses"_w1252, style::Notify },
            { IDC_ANSWER_COUNT, ControlKind::DropDownCombo, { 280, 26, 48, 30 }, {}, style::Sort | style::VScroll | style::TabStop,
                0, 0, { "3", "4", "5" } },
            { IDC_TITLE_LABEL, ControlKind::StaticText, { 28, 56, 28, 8 }, "Titre", style::Notify },
            { IDC_TITLE, ControlKind::Edit, { 61, 53, 243, 14 }, {}, style::FramedEdit },
            { IDC_EMPTY_MODEL_LABEL, ControlKind::StaticText, { 26, 80, 96, 8 }, "Nom de fichier du modèle vide"_w1252 },
            { IDC_EMPTY_MODEL_NAME, ControlKind::Edit, { 137, 77, 84, 14 }, {}, kReadOnlyStyle },
            { IDC_FORMAT_GROUP, ControlKind::GroupBox, { 21, 107, 127, 46 }, "Format de sortie" },
            { IDC_FORMAT_BMP, ControlKind::RadioButton, { 27, 120, 36, 10 }, ".bmp", style::Group | style::TabStop },
            { IDC_FORMAT_JPEG, ControlKind::RadioButton, { 71, 120, 36, 10 }, ".jpeg" },
            { IDC_FORMAT_TIFF, ControlKind::RadioButton, { 27, 137, 36, 10 }, ".tiff" },
            { IDC_FORMAT_TGA, ControlKind::RadioButton, { 71, 137, 36, 10 }, ".tga" },
            { IDC_FORMAT_PNG, ControlKind::RadioButton, { 113, 119, 30, 10 }, ".png" },
            { IDC_PROJECT_NAME_LABEL, ControlKind::StaticText, { 21, 172, 110, 8 }, "NOM DU PROJET", style::Notify },
            { IDC_PROJECT_NAME, ControlKind::Edit, { 134, 169, 89, 14 }, {}, style::FramedEdit },
            { IDC_LOAD_PROJECT, ControlKind::PushButton, { 144, 186, 70, 14 }, "&Charger un projet", style::TabStop },

            { IDC_MODE_DIGITS, ControlKind::RadioButton, { 28, 27, 143, 10 }, "Chiffres arabes (manuscrits ou pré-écrits)"_w1252,
                style::Group | style::TabStop },
            { IDC_MODE_DIGIT_BOXES, ControlKind::RadioButton, { 27, 107, 106, 10 }, "Chiffres sous forme de cases" },
            { IDC_MODE_NONE, ControlKind::RadioButton, { 27, 120, 158, 10 }, "Pas de reconnaissance du numéro d'étudiant"_w1252 },
            { IDC_INDIVIDUALIZED, ControlKind::CheckBox, { 51, 42, 347, 10 },
                "Copies individualisées (fichier d'étudiants requis)"_w1252, style::TabStop },
            { IDC_ANONYMOUS, ControlKind::CheckBox, { 51, 57, 73, 10 }, "Copies anonymes ", style::TabStop },
            { IDC_COPY_COUNT, ControlKind::Edit, { 60, 74, 40, 14 }, {}, style::FramedEdit },
            // Wider than its 124 units of old, so that the English text fits the font that stands in.
            { IDC_COPY_COUNT_LABEL, ControlKind::StaticText, { 105, 78, 150, 8 }, "Copies anonymes numérotées de 1 à N"_w1252 },
            { IDC_N_VALUE_LABEL, ControlKind::StaticText, { 60, 90, 38, 8 }, "Valeur de N" },

            { IDC_PREVIEW_SLIDER, ControlKind::VerticalSlider, { 498, 10, 19, 249 }, {}, style::TabStop },
            { IDC_TABS, ControlKind::TabStrip, { 14, 1, 484, 254 }, {}, style::TabStop },
            { IDCANCEL, ControlKind::BitmapButton, { 9, 263, 52, 21 }, "&Quitter", style::TabStop },
            { IDC_PROGRESS, ControlKind::ProgressBar, { 71, 269, 334, 9 } },
            { IDOK, ControlKind::BitmapButton, { 418, 264, 75, 20 }, "&Sauvegarder", style::TabStop },
            { IDC_PRINT, ControlKind::PushButton, { 70, 285, 114, 14 }, "&Imprimer le modèle visualisé"_w1252, style::TabStop },
            { IDC_CORRECTION_MODEL_LABEL, ControlKind::StaticText, { 187, 287, 135, 8 }, "Nom de fichier du modèle corrigé"_w1252 },
            { IDC_CORRECTION_MODEL_NAME, ControlKind::Edit, { 313, 284, 84, 14 }, {}, kReadOnlyStyle },
        },
    };
    // The table is built on the first call and lives until the program exits, so the reference
    // stays valid for a dialog that keeps it, and later calls return the same object.
    return dialog;
}
