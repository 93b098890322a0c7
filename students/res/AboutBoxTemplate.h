#pragma once
// Dialog 100, Tarvel's About box: the program's icon, its name and version, a notice line and OK.
// The same in every language.

#include "platform/ui/DialogTemplate.h"

const ui::DialogTemplate& aboutBoxTemplate();
