#include "students/tools/CTarvelApp.h"

#include "platform/ui/ApplicationLook.h"
#include "students/res/TarvelResources.h"
#include "students/tools/CTarvelDlg.h"

#include <QApplication>
#include <QPalette>

namespace {

// The glyph buttons draw their caption on RGB(212, 208, 200), the face colour of the buttons the
// program was drawn for; every button face takes that colour, so the caption blends into it.
void useButtonFaceOfTheCaptions()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(212, 208, 200));
    QApplication::setPalette(palette);
}

} // namespace

bool CTarvelApp::InitInstance()
{
    ui::ApplicationLook::setProgramTitle("Tarvel");
    useButtonFaceOfTheCaptions();
    registerTarvelResources();
    CTarvelDlg dialog;
    dialog.DoModal();
    return false;
}
