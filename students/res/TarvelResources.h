#pragma once
// Registers Tarvel's pictures and strings with the dialog layer under the numbers its dialogs use:
// icon 128 (32 and 16 pixels, and its 32-pixel image as bitmap 128 for the About box), the glyphs
// 133 (a red cross) and 134 (a green tick), 16 x 16 on RGB(192, 192, 192), and string 101, the
// About entry of the system menu. The pictures are built into the program. Safe to call again.

void registerTarvelResources();
