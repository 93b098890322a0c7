#include "shared/languagedialog/CLanguageDlg.h"

#include "platform/text/DesktopLanguage.h"
#include "shared/LanguageFile.h"
#include "shared/Languages.h"
#include "shared/languagedialog/LanguageDialogIds.h"
#include "shared/languagedialog/LanguageDialogTemplate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace {

struct LanguageButton {
    std::string_view code;
    int id;
};

// One radio button per row of the language table, in its order; the first is checked when neither
// the opener nor the desktop names a language of the table.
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

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The button of the code, else of the desktop's language ("fr" for FR), else the first.
const LanguageButton& buttonToCheck(std::string_view code)
{
    const auto named = std::find_if(
        kButtons.begin(), kButtons.end(), [code](const LanguageButton& button) { return button.code == code; });
    if (named != kButtons.end())
        return *named;
    const auto spoken = std::find_if(kButtons.begin(), kButtons.end(),
        [desktop = desktopLanguage()](const LanguageButton& button) { return lowerCase(button.code) == desktop; });
    return spoken != kButtons.end() ? *spoken : kButtons.front();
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
    const LanguageButton& checked = buttonToCheck(m_strLanguage);
    setChecked(checked.id, true);
    m_strLanguage = checked.code;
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
