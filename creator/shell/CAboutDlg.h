#pragma once
// The About box (dialog 100). It reads the language file each time it opens and shows the
// advertisement in Tarvel's text order, where a code that names no language gives the template's
// French. It binds nothing and handles nothing of its own.

#include "platform/ui/Dialog.h"
#include "shared/LanguageCode.h"

class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg();

    LanguageCode m_szLanguage;

protected:
    bool OnInitDialog() override;
};
