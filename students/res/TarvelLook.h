#pragma once
// Tarvel's look, the same in all its programs and dialogs: "Tarvel" as the title of the framework's
// messages, and the colours of the glyph buttons. applyTarvelLook sets what the whole application
// takes once at start; the dialogs take the colours from here for their glyphs and their OnCtlColor
// rows.

#include <QColor>

#include <string_view>

inline constexpr std::string_view kTarvelTitle = "Tarvel";
// The face of every button, and the background of the glyph buttons' captions, so that each caption
// blends into its button.
inline const QColor kTarvelButtonFace(212, 208, 200);
// The colour around the pictures of Tarvel's glyph bitmaps, where the button's face shows through.
inline const QColor kTarvelGlyphTransparent(192, 192, 192);

void applyTarvelLook();
