#include "students/res/TarvelLook.h"

#include "platform/ui/ApplicationLook.h"

#include <QApplication>
#include <QPalette>

void applyTarvelLook()
{
    ui::ApplicationLook::setProgramTitle("Tarvel");
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    QApplication::setPalette(palette);
}
