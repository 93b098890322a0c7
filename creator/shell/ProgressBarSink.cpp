/*
 * Passes progress on to one bar of a dialog held by reference, so the dialog must outlive this
 * object.
 */
#include "creator/shell/ProgressBarSink.h"

#include "platform/ui/Dialog.h"

ProgressBarSink::ProgressBarSink(ui::Dialog& dialog, int progressBarId)
    : m_dialog(dialog)
    , m_progressBarId(progressBarId)
{
}

void ProgressBarSink::setRange(int maximum)
{
    m_dialog.setProgressRange(m_progressBarId, 0, maximum);
}

// The unused last argument means that an unwritten file moves the bar too.
void ProgressBarSink::setPosition(int position, std::string_view, bool)
{
    m_dialog.setProgressPosition(m_progressBarId, position);
}
