/*
 * Describes the marks editor's window as data: each row gives a control's id, kind, rectangle,
 * text and style, and the dialog reaches the control through that id. The description is built on
 * the first call and shared by later ones, so translated texts belong in the controls of the open
 * dialog, not here. Texts with accented letters carry the _w1252 suffix, while the plain ASCII
 * ones do without it.
 */
#include "students/res/MarksEditTemplate.h"

#include "platform/text/Cp1252.h"
#include "students/res/resource.h"

using namespace ui;

// The rows are in the order of the tab stops; the group boxes lie under the controls they frame.
const DialogTemplate& marksEditTemplate()
{
    // Rectangles are left, top, width and height. The list leaves a margin of 7 on both sides (7 +
    // 466 = 473 of 480), and both group boxes end at 299 (270 + 29 and 245 + 54), just above the
    // browse button at 301. The order of the rounding entries fixes the index of each choice, so a
    // translated list has to keep it: three nearest rules, then lower and upper for whole, half
    // and quarter points.
    static const DialogTemplate dialog {
        IDD_MARKS_EDIT,
        "Editer un fichier de notes",
        480,
        359,
        dialogStyle::Caption | dialogStyle::SystemMenu,
        {
            { IDC_MARKS_LIST, ControlKind::ListView, { 7, 7, 466, 228 }, {}, style::Border | style::TabStop | style::EditLabels },
            { IDC_REPORT_TITLE, ControlKind::Edit, { 7, 249, 199, 14 }, {}, style::FramedEdit },
            { IDC_REPORT_TITLE_LABEL, ControlKind::StaticText, { 214, 252, 17, 8 }, "Titre " },
            { kNoId, ControlKind::GroupBox, { 7, 270, 223, 29 } },
            { IDC_RAISE_LABEL, ControlKind::StaticText, { 14, 281, 79, 8 }, "Rehausser les notes de :" },
            { IDC_RAISE_POINTS, ControlKind::Edit, { 98, 279, 40, 14 }, {}, style::FramedEdit },
            { IDC_POINTS_LABEL, ControlKind::StaticText, { 144, 281, 20, 8 }, "points" },
            { IDC_UPDATE_RAISE, ControlKind::PushButton, { 171, 279, 50, 14 }, "Mettre à jour "_w1252, style::TabStop },
            { kNoId, ControlKind::GroupBox, { 266, 245, 183, 54 } },
            { IDC_ROUNDING_LABEL, ControlKind::StaticText, { 273, 258, 60, 8 }, "Arrondir au :" },
            { IDC_ROUNDING, ControlKind::DropDownListCombo, { 336, 254, 109, 44 }, {}, style::TabStop | style::VScroll, 0, 0,
                {
                    "Point entier le plus proche",
                    "Demi-point le plus proche",
                    "Quart de point le plus proche",
                    "Point entier inférieur"_w1252,
                    "Point entier supérieur"_w1252,
                    "Demi-point inférieur"_w1252,
                    "Demi-point supérieur"_w1252,
                    "Quart de point inférieur"_w1252,
                    "Quart de point supérieur"_w1252,
                } },
            { IDC_UPDATE_ROUND, ControlKind::PushButton, { 270, 281, 50, 14 }, "Mettre à jour "_w1252, style::TabStop },
            { IDC_BROWSE_MARKS, ControlKind::PushButton, { 7, 301, 101, 14 }, "Chercher le fichier à éditer"_w1252, style::TabStop },
            { IDC_WRITE_PAPER_NUMBER, ControlKind::CheckBox, { 150, 303, 313, 10 },
                "Ecrire le numéro de copie dans le rapport de notes final (pour les réclamations)"_w1252, style::TabStop },
            { IDC_MARKS_FILE_PATH, ControlKind::Edit, { 7, 337, 234, 15 }, {}, style::FramedEdit },
            { IDCANCEL, ControlKind::OwnerDrawButton, { 280, 336, 50, 16 }, "Revenir", style::TabStop },
            { IDOK, ControlKind::OwnerDrawButton, { 409, 335, 64, 17 }, "Sauvegarder", style::TabStop },
        },
    };
    return dialog;
}
