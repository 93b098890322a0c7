#include "creator/shell/CLanguageDlg.h"

#include "creator/res/DialogTemplates.h"
#include "creator/res/resource.h"
#include "shared/LanguageFile.h"

CLanguageDlg::CLanguageDlg()
    : ui::Dialog(LanguageDialogTemplate())
{
}

bool CLanguageDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    setChecked(IDC_FRENCH, true);
    m_strLanguage = "FR";
    return true;
}

// A file that cannot be written is not reported: the program then runs in English and asks again
// at the next start.
void CLanguageDlg::OnOK()
{
    UpdateData(true);
    WriteLanguageFile(m_strLanguage);
    EndDialog(ui::IDOK);
}

void CLanguageDlg::OnFrench()
{
    m_strLanguage = "FR";
}

void CLanguageDlg::OnEnglish()
{
    m_strLanguage = "EN";
}

void CLanguageDlg::OnSpanish()
{
    m_strLanguage = "ES";
}

const ui::HandlerTable& CLanguageDlg::handlerTable() const
{
    static const ui::HandlerTable table {
        ui::onClicked(IDC_FRENCH, &CLanguageDlg::OnFrench),
        ui::onClicked(IDC_ENGLISH, &CLanguageDlg::OnEnglish),
        ui::onClicked(IDC_SPANISH, &CLanguageDlg::OnSpanish),
    };
    return table;
}
