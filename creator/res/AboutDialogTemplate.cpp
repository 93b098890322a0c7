/*
 * Describes the About box as one constant table of controls, with the French advertisement as its
 * starting text.
 */
#include "creator/res/DialogTemplates.h"

#include "creator/res/AboutTexts.h"
#include "creator/res/resource.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/DialogTemplate.h"
#include "shared/ProgramVersion.h"

using namespace ui;

const DialogTemplate& AboutDialogTemplate()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // OK button ends at 178 + 50 = 228 of 235 across and 87 + 14 = 101 of 108 down, a margin of 7
    // both ways; a new dialog size means moving it too.
    static const DialogTemplate dialog {
        IDD_ABOUTBOX,
        "About Ordalon",
        235,
        108,
        dialogStyle::Caption | dialogStyle::SystemMenu,
        {
            { kNoId, ControlKind::StaticText, { 15, 8, 87, 8 }, "Ordalon version 2.01" },
            { kNoId, ControlKind::StaticText, { 15, 21, 100, 8 }, "Tous droits réservés"_w1252 },
            { kNoId, ControlKind::StaticText, { 14, 34, 49, 8 }, "Mirnost" },
            { kNoId, ControlKind::StaticText, { 15, 45, 100, 8 }, kProgramVersionLine },
            { IDC_LOGO, ControlKind::Picture, { 127, 11, 43, 39 }, {}, style::None, 0, IDB_LOGO },
            { IDC_ADVERTISEMENT, ControlKind::StaticText, { 7, 57, 165, 44 }, kFrenchAdvertisement },
            { IDOK, ControlKind::DefaultPushButton, { 178, 87, 50, 14 }, "OK", style::TabStop },
        },
    };
    return dialog;
}
