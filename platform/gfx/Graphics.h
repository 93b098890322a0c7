#pragma once
// Starts and stops the graphics library for memory bitmaps only: no screen, no window, no input.
// While started, text is plain 8-bit (each byte one character, as Windows-1252 texts are), file
// names are passed to the system unchanged, new bitmaps have 16 bits per pixel and text is drawn
// on a transparent background. The library is process-wide state, so one start is followed by
// one stop; SheetBitmap objects live between the two.

class Graphics {
public:
    // False when the library refuses to start; nothing else may be used then.
    static bool start();
    static void stop();
};
