/*
 * Prepares the look, resources and Qt translations before the main dialog is built, then stays in
 * DoModal until that dialog closes.
 */
#include "students/tools/CTarvelApp.h"

#include "shared/LanguageFile.h"
#include "shared/QtTranslations.h"
#include "students/res/TarvelLook.h"
#include "students/res/TarvelResources.h"
#include "students/tools/CTarvelDlg.h"

bool CTarvelApp::InitInstance()
{
    applyTarvelLook();
    registerTarvelResources();
    LanguageCode language;
    ReadLanguageCode(language);
    ui::loadQtTranslations(language);
    CTarvelDlg dialog;
    dialog.DoModal();
    return false;
}
