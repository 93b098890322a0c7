#pragma once
// The language selection (dialog 136) that both programs open: a flag and a radio button per
// language. It opens on the code given in m_strLanguage (the one in use, when the window menu opens
// it), else on the desktop's language when the table has it, else on the table's first language.
// OK writes the chosen code into the language file and ends with OK whether or not that succeeds
// (m_bWritten says which); Cancel, Escape and the close box write nothing. Its texts are the same
// in every language.

#include "platform/ui/Dialog.h"

#include <string>

class CLanguageDlg : public ui::Dialog {
public:
    CLanguageDlg();

    std::string m_strLanguage;
    bool m_bWritten = false;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    const ui::HandlerTable& handlerTable() const override;
};
