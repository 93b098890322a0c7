#pragma once
// Ordalon's three dialog templates as data: the main dialog 102, the language selection 136 and
// the About box 100, with every control at its place in dialog units, its style and its French
// text. The English and Spanish texts are the dialogs' own business; they replace the French ones
// when the dialogs start.

namespace ui {
struct DialogTemplate;
}

const ui::DialogTemplate& MainDialogTemplate();
const ui::DialogTemplate& LanguageDialogTemplate();
const ui::DialogTemplate& AboutDialogTemplate();
