#pragma once
// The language selection 136 as data: three flags over three radio buttons, OK and Cancel.

namespace ui {
struct DialogTemplate;
}

const ui::DialogTemplate& LanguageDialogTemplate();
