#pragma once
// Dialog 130, the marks editor: the marks list above, the report title, the raise and rounding
// boxes with their update buttons, the browse button, the paper-number check box and the marks
// file's path below, with Go back and Save. French texts and the nine French rounding rules; the
// dialog puts the English or Spanish ones in place at initialisation.

#include "platform/ui/DialogTemplate.h"

const ui::DialogTemplate& marksEditTemplate();
