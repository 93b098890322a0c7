#pragma once
// The window that a new modal window goes over: the modal window open now, else the active window,
// else none. Dialogs and message boxes both take it, so a box raised from a modal dialog stays above
// that dialog.

#include <QApplication>
#include <QWidget>

namespace ui {

inline QWidget* modalOwner()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

} // namespace ui
