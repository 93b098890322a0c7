#pragma once
// Where a generation reports its progress: the main dialog moves its progress bar, the command-line
// tool prints a line per file. The range is set once, before the first file, the students already
// counted; the position is the number of sheets handled so far.

#include <string_view>

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setRange(int maximum) = 0;
    // After each sheet: its output file's name (Windows-1252) and whether that file was written.
    virtual void setPosition(int position, std::string_view fileName, bool written) = 0;

    // Before the first sheet: nothing handled yet, and no file.
    void showStart() { setPosition(0, {}, false); }
};
