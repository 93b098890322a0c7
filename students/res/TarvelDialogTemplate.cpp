/*
 * Describes the main window as constant data, built on the first call and shared afterwards.
 * Labels and group boxes have ids here, unlike plain decoration, because the dialog finds them by
 * id to translate them. The family name box forces capitals through its style, while the first
 * name box leaves the text as typed.
 */
#include "students/res/TarvelDialogTemplate.h"

#include "platform/text/Cp1252.h"
#include "students/res/resource.h"

using namespace ui;

// The rows are in the order of the tab stops, which is also the order in which the window was
// first laid out; the group boxes lie under the controls they frame.
const DialogTemplate& tarvelDialogTemplate()
{
    // Save comes first although it is drawn below the entry boxes, and as the default button it
    // answers Enter. The button captioned "&OK" has the id IDCANCEL, so it closes the window by
    // the same route as Escape. The two group boxes stand side by side: the left one ends at 140
    // (7 + 133) and the right one starts at 151.
    static const DialogTemplate dialog {
        IDD_TARVEL_DIALOG,
        "Tarvel",
        302,
        159,
        dialogStyle::Caption | dialogStyle::SystemMenu | dialogStyle::TaskbarButton,
        {
            { IDC_SAVE, ControlKind::DefaultPushButton, { 65, 104, 50, 14 }, "&Enregistrer", style::TabStop },
            { IDCANCEL, ControlKind::OwnerDrawButton, { 252, 138, 43, 14 }, "&OK", style::TabStop },
            { IDC_NEW_STUDENT_LABEL, ControlKind::StaticText, { 42, 29, 82, 8 }, "Entrez un nouvel étudiant"_w1252 },
            { IDC_NAME, ControlKind::Edit, { 54, 44, 78, 14 }, {}, style::FramedEdit | style::UpperCase },
            { IDC_NAME_LABEL, ControlKind::StaticText, { 16, 46, 33, 8 }, "Nom" },
            { IDC_FIRST_NAME, ControlKind::Edit, { 54, 65, 78, 14 }, {}, style::FramedEdit },
            { IDC_FIRST_NAME_LABEL, ControlKind::StaticText, { 14, 67, 36, 8 }, "Prénom"_w1252 },
            { IDC_NUMBER, ControlKind::Edit, { 53, 85, 78, 14 }, {}, style::FramedEdit },
            { IDC_NUMBER_LABEL, ControlKind::StaticText, { 14, 87, 35, 8 }, "Numéro"_w1252 },
            { IDC_BROWSE_EXCEL, ControlKind::PushButton, { 161, 28, 125, 19 }, "Chercher le fichier", style::TabStop },
            { IDC_STUDENTS_FILE_GROUP, ControlKind::GroupBox, { 7, 17, 133, 107 }, "Créer un fichier d'étudiant"_w1252 },
            { IDC_EXCEL_PATH, ControlKind::Edit, { 161, 55, 125, 14 }, {}, style::FramedEdit },
            { IDC_EXCEL_GROUP, ControlKind::GroupBox, { 151, 16, 138, 108 }, "Convertir un fichier d'étudiants Excel"_w1252 },
            { IDC_NEXT_STUDENT, ControlKind::PushButton, { 158, 104, 69, 14 }, "Etudiant suivant", style::TabStop },
            { IDC_CONVERT_ALL, ControlKind::PushButton, { 232, 104, 50, 14 }, "Tout convertir", style::TabStop },
            { IDC_EDIT_MARKS, ControlKind::PushButton, { 30, 138, 94, 14 }, "Editer un fichier de notes", style::TabStop },
        },
    };
    return dialog;
}
