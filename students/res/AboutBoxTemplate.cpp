/*
 * Builds the About box's layout on the first call and returns that same constant object
 * afterwards.
 */
#include "students/res/AboutBoxTemplate.h"

#include "platform/text/Cp1252.h"
#include "shared/ProgramVersion.h"
#include "students/res/resource.h"

using namespace ui;

const DialogTemplate& aboutBoxTemplate()
{
    // The picture is looked up as bitmap IDR_MAINFRAME, so the resources have to be registered
    // before the box is shown. Only the button has an id.
    static const DialogTemplate dialog {
        IDD_ABOUTBOX,
        "About Tarvel",
        235,
        55,
        dialogStyle::Caption | dialogStyle::SystemMenu,
        {
            { kNoId, ControlKind::Picture, { 11, 17, 20, 20 }, {}, style::None, 0, IDR_MAINFRAME },
            { kNoId, ControlKind::StaticText, { 40, 10, 119, 8 }, "Tarvel version 2.01" },
            { kNoId, ControlKind::StaticText, { 40, 25, 119, 8 }, "Listes de classe pour Ordalon" },
            { kNoId, ControlKind::StaticText, { 40, 38, 119, 8 }, kProgramVersionLine },
            { IDOK, ControlKind::DefaultPushButton, { 178, 7, 50, 14 }, "OK", style::TabStop },
        },
    };
    return dialog;
}
