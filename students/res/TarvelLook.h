#pragma once
// The look that Tarvel's programs set once at start: "Tarvel" as the title of the framework's
// messages, and RGB(212, 208, 200) as the face of every button, the colour on which the glyph
// buttons draw their captions, so that each caption blends into its button.

void applyTarvelLook();
