#include "creator/shell/CAboutDlg.h"

#include "creator/res/AboutTexts.h"
#include "creator/res/DialogTemplates.h"
#include "creator/res/resource.h"
#include "shared/LanguageFile.h"

CAboutDlg::CAboutDlg()
    : ui::Dialog(AboutDialogTemplate())
{
}

bool CAboutDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    ReadLanguageCode(m_szLanguage);
    if (m_szLanguage == "EN")
        setText(IDC_ADVERTISEMENT, kEnglishAdvertisement);
    else if (m_szLanguage == "ES")
        setText(IDC_ADVERTISEMENT, kSpanishAdvertisement);
    return true;
}
