/*
 * Runs the program from its look to its exit status.
 */
#include "creator/shell/COrdalonApp.h"

#include "creator/shell/COrdalonDlg.h"
#include "platform/ui/ApplicationLook.h"

#include <QApplication>
#include <QColor>

int COrdalonApp::InitInstance()
{
    ui::ApplicationLook::setDialogColours(QColor(205, 235, 235), Qt::black);
    ui::ApplicationLook::setProgramTitle("Ordalon");
    COrdalonDlg dialog;
    // The dialog's -1 becomes 255; any other result gives 0.
    return dialog.DoModal() == COrdalonDlg::kEngineFailed ? kEngineFailedStatus : 0;
}
