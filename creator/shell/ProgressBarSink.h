#pragma once
// A generation's progress on a dialog's progress bar: the range from 0 to the number of files,
// the position after each file. The bar repaints at once, inside the long Save handler.

#include "creator/engine/ProgressSink.h"

namespace ui {
class Dialog;
}

class ProgressBarSink : public ProgressSink {
public:
    ProgressBarSink(ui::Dialog& dialog, int progressBarId);

    void setRange(int maximum) override;
    void setPosition(int position, std::string_view fileName, bool written) override;

private:
    ui::Dialog& m_dialog;
    int m_progressBarId;
};
