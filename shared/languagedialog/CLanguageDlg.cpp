#include "shared/languagedialog/CLanguageDlg.h"

#include "platform/text/DesktopLanguage.h"
#include "shared/LanguageFile.h"
#include "shared/languagedialog/LanguageDialogIds.h"
#include "shared/languagedialog/LanguageDialogTemplate.h"

namespace {

std::string desktopLanguageCode()
{
    const std::string language = desktopLanguage();
    return language == "en" ? "EN" : language == "es" ? "ES" : "FR";
}

} // namespace

CLanguageDlg::CLanguageDlg()
    : ui::Dialog(LanguageDialogTemplate())
{
}

bool CLanguageDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    m_bWritten = false;
    if (m_strLanguage != "FR" && m_strLanguage != "EN" && m_strLanguage != "ES")
        m_strLanguage = desktopLanguageCode();
    setChecked(m_strLanguage == "EN" ? IDC_ENGLISH : m_strLanguage == "ES" ? IDC_SPANISH : IDC_FRENCH, true);
    return true;
}

// The dialog itself reports nothing: at Ordalon's first start a file that cannot be written means
// English and the same question at the next start; the window menu says what became of the choice.
void CLanguageDlg::OnOK()
{
    UpdateData(true);
    m_bWritten = WriteLanguageFile(m_strLanguage);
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
