#pragma once
// The language selection (dialog 136): a flag and a radio button per language, French checked at
// the start. OK writes the chosen code into the language file, whether or not that succeeds, and
// ends with OK; Cancel, Escape and the close box write nothing. Its texts are the same in every
// language.

#include "platform/ui/Dialog.h"

#include <string>

class CLanguageDlg : public ui::Dialog {
public:
    CLanguageDlg();

    std::string m_strLanguage;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    const ui::HandlerTable& handlerTable() const override;
};
