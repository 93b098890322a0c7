#include "students/tools/CTarvelApp.h"

#include "students/res/TarvelLook.h"
#include "students/res/TarvelResources.h"
#include "students/tools/CTarvelDlg.h"

bool CTarvelApp::InitInstance()
{
    applyTarvelLook();
    registerTarvelResources();
    CTarvelDlg dialog;
    dialog.DoModal();
    return false;
}
