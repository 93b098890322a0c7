/*
 * Runs the editor dialog once. The language code and the file to open must be in the dialog before
 * DoModal, which returns only when it closes.
 */
#include "students/marks/CMarksEditorApp.h"

#include "shared/LanguageFile.h"
#include "shared/QtTranslations.h"
#include "students/marks/CMarksEditDlg.h"
#include "students/res/TarvelLook.h"
#include "students/res/TarvelResources.h"

bool CMarksEditorApp::InitInstance(std::optional<std::filesystem::path> file)
{
    applyTarvelLook();
    registerTarvelResources();
    CMarksEditDlg dialog;
    ReadLanguageCode(dialog.m_szLanguage);
    ui::loadQtTranslations(dialog.m_szLanguage);
    dialog.m_fileToOpenAtStart = std::move(file);
    dialog.DoModal();
    return false;
}
