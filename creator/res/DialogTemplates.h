#pragma once
// Ordalon's own dialog templates as data: the main dialog 102 and the About box 100 (the language
// selection 136 is shared with Tarvel), with every control at its place in dialog units, its style
// and its French text. The English and Spanish texts are the dialogs' own business; they replace the
// French ones when the dialogs start.

namespace ui {
struct DialogTemplate;
}

const ui::DialogTemplate& MainDialogTemplate();
const ui::DialogTemplate& AboutDialogTemplate();
