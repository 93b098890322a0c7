#pragma once
// The sheet's TrueType font for the targets whose checks measure a title with it, loaded once.

#include "platform/ttf/TrueTypeFont.h"

#include <cstdlib>

inline TrueTypeFont& SheetFont()
{
    static TrueTypeFont font;
    static const bool loaded = font.load(TIMES_TTF_SOURCE);
    if (!loaded)
        std::abort();
    return font;
}
