#pragma once
// The About box (dialog 100). It reads the language file each time it opens, with its own rule:
// "EN" gives the English advertisement, "ES" the Spanish one and any other code leaves the French
// text of the template. It binds nothing and handles nothing of its own.

#include "platform/ui/Dialog.h"
#include "shared/LanguageCode.h"

class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg();

    LanguageCode m_szLanguage;

protected:
    bool OnInitDialog() override;
};
