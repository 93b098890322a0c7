#pragma once
// Dialog 102, Tarvel's main window: the entry form of the students file on the left, the workbook
// conversion on the right, the closing button below. French texts; the dialog puts the English or
// Spanish ones in place at initialisation.

#include "platform/ui/DialogTemplate.h"

const ui::DialogTemplate& tarvelDialogTemplate();
