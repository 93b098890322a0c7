#pragma once
// The correcting window's template: the choices at the top left, the pages read and the problems
// below them, the number and the buttons at the bottom; the right part of the window is left free
// for the scanned page, which the dialog paints itself.

#include "platform/ui/DialogTemplate.h"

const ui::DialogTemplate& correctionTemplate();
// The place of the scanned page, in dialog units of the template.
inline constexpr ui::DialogUnitRect kScanPlace { 270, 7, 363, 386 };
