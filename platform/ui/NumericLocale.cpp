/*
 * Resets only LC_NUMERIC, so printf writes 1.5 with a point.
 */
#include "platform/ui/NumericLocale.h"

#include <clocale>

namespace ui {

void keepNumbersInTheCLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace ui
