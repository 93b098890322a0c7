/*
 * Describes the language dialog as one constant object, built on the first call and returned by
 * reference from then on. Each flag stands above the radio button of its language.
 */
#include "shared/languagedialog/LanguageDialogTemplate.h"

#include "shared/languagedialog/LanguageDialogIds.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/DialogTemplate.h"

using namespace ui;

// The same texts in every language: the dialog is there to choose one.
const DialogTemplate& LanguageDialogTemplate()
{
    // The radio button ids must be those of kButtons in CLanguageDlg.cpp, which checks them and
    // listens for their clicks. The assertion there compares only the codes with the language
    // table, so a language added to both still needs its button and flag here.
    static const DialogTemplate dialog {
        IDD_LANGUAGE,
        "Language selection",
        186,
        79,
        dialogStyle::Caption | dialogStyle::SystemMenu,
        {
            { kNoId, ControlKind::Picture, { 24, 14, 30, 14 }, {}, style::None, 0, IDB_FLAG_FRANCE },
            { kNoId, ControlKind::Picture, { 80, 14, 30, 14 }, {}, style::None, 0, IDB_FLAG_BRITAIN },
            { kNoId, ControlKind::Picture, { 134, 15, 30, 14 }, {}, style::None, 0, IDB_FLAG_SPAIN },
            { IDC_FRENCH, ControlKind::RadioButton, { 19, 39, 43, 10 }, "Français"_w1252, style::Group | style::TabStop },
            { IDC_ENGLISH, ControlKind::RadioButton, { 75, 39, 39, 10 }, "English" },
            { IDC_SPANISH, ControlKind::RadioButton, { 128, 39, 41, 10 }, "Español"_w1252 },
            { IDOK, ControlKind::DefaultPushButton, { 129, 58, 50, 14 }, "OK", style::TabStop },
            { IDCANCEL, ControlKind::PushButton, { 7, 58, 50, 14 }, "Cancel", style::TabStop },
        },
    };
    return dialog;
}
