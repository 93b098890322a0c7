/*
 * Opens the About box from its template, then replaces the advertisement with the one for the
 * current language.
 */
#include "creator/shell/CAboutDlg.h"

#include "creator/res/AboutTexts.h"
#include "creator/res/DialogTemplates.h"
#include "creator/res/resource.h"
#include "shared/LanguageFile.h"
#include "shared/LocalizedText.h"

CAboutDlg::CAboutDlg()
    : ui::Dialog(AboutDialogTemplate())
{
}

bool CAboutDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    // Must come before the text is chosen below, since the choice goes by this code.
    ReadLanguageCode(m_szLanguage);
    constexpr LocalizedText advertisement { kFrenchAdvertisement, kEnglishAdvertisement, kSpanishAdvertisement };
    setText(IDC_ADVERTISEMENT, advertisement.in(m_szLanguage, TextOrder::EnglishSpanishElseFrench));
    return true;
}
