/*
 * Changes only the Button colour of the current application palette, so the other colours stay as
 * they were.
 */
#include "students/res/TarvelLook.h"

#include "platform/ui/ApplicationLook.h"

#include <QApplication>
#include <QPalette>

void applyTarvelLook()
{
    ui::ApplicationLook::setProgramTitle(kTarvelTitle);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, kTarvelButtonFace);
    QApplication::setPalette(palette);
}
