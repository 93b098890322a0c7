#include "creator/shell/CLanguageDlg.h"

#include "creator/res/DialogTemplates.h"
#include "creator/res/resource.h"
#include "shared/LanguageFile.h"
#include "shared/Languages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct LanguageButton {
    std::string_view code;
    int id;
};

// One radio button per row of the language table, in its order; the first is checked at the start.
constexpr std::array<LanguageButton, kLanguageCount> kButtons { {
    { "FR", IDC_FRENCH },
    { "EN", IDC_ENGLISH },
    { "ES", IDC_SPANISH },
} };

constexpr bool buttonsFollowTheLanguages()
{
    return kButtons.size() == kLanguages.size()
        && std::equal(kButtons.begin(), kButtons.end(), kLanguages.begin(),
            [](const LanguageButton& button, const LanguageRow& language) { return button.code == language.code; });
}
static_assert(buttonsFollowTheLanguages(), "every language needs its button, in the order of the language table");

} // namespace

CLanguageDlg::CLanguageDlg()
    : ui::Dialog(LanguageDialogTemplate())
{
}

bool CLanguageDlg::OnInitDialog()
{
    ui::Dialog::OnInitDialog();
    setChecked(kButtons.front().id, true);
    m_strLanguage = kButtons.front().code;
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

const ui::HandlerTable& CLanguageDlg::handlerTable() const
{
    static const ui::HandlerTable table = [] {
        ui::HandlerTable rows;
        for (const LanguageButton& button : kButtons) {
            rows.push_back({ ui::Event::Clicked, button.id, 0, [code = button.code](ui::Dialog& dialog, ui::EventArgs&) {
                                static_cast<CLanguageDlg&>(dialog).m_strLanguage = code;
                            } });
        }
        return rows;
    }();
    return table;
}
