/*
 * Applies the look and the resources before the dialog is built, then loads Qt's translations for
 * the language read into the dialog before DoModal shows it.
 */
#include "students/marks/CMarksEditorApp.h"

#include "shared/LanguageFile.h"
#include "shared/QtTranslations.h"
#include "students/marks/CMarksEditDlg.h"
#include "students/res/TarvelLook.h"
#include "students/res/TarvelResources.h"

bool CMarksEditorApp::InitInstance()
{
    applyTarvelLook();
    registerTarvelResources();
    CMarksEditDlg dialog;
    ReadLanguageCode(dialog.m_szLanguage);
    ui::loadQtTranslations(dialog.m_szLanguage);
    dialog.DoModal();
    return false;
}
