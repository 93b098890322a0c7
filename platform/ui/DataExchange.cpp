/*
 * Carries values between a dialog's controls and the caller's variables. The rules share one gate,
 * acts(): in the Check direction it tests id and kind against the template and returns false, and
 * in the other two it lets a rule run until m_failed is set. fail() sets that flag, which is never
 * cleared, so each exchange needs a new object. The dialog is held by reference and must outlive
 * it.
 */
#include "platform/ui/DataExchange.h"

#include "platform/text/Cp1252.h"
#include "platform/text/LeadingInteger.h"
#include "platform/text/Substitute.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/QtText.h"

#include <QLineEdit>
#include <QString>
#include <optional>
#include <stdexcept>

namespace ui {

namespace {

// Lists the kinds without text, so a kind added to the enum counts as having text unless it is
// named here.
bool hasText(ControlKind kind)
{
    return kind != ControlKind::ListView && kind != ControlKind::TabStrip && kind != ControlKind::VerticalSlider
        && kind != ControlKind::ProgressBar && kind != ControlKind::Picture;
}

bool isCombo(ControlKind kind)
{
    return kind == ControlKind::DropDownCombo || kind == ControlKind::DropDownListCombo;
}

} // namespace

DataExchange::DataExchange(Dialog& dialog, Direction direction)
    : m_dialog(dialog)
    , m_direction(direction)
{
}

bool DataExchange::acts(int id, Rule rule)
{
    if (m_direction != Direction::Check)
        return !m_failed;
    const ControlKind kind = m_dialog.templateRow(id).kind;
    bool fits = true;
    switch (rule) {
    case Rule::Text:
    case Rule::Integer:
        fits = hasText(kind);
        break;
    case Rule::Check:
        fits = kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
        break;
    case Rule::Radio:
        // A radio rule must name the first button of its group. The kind is tested first, so the
        // group lookup runs only for radio buttons.
        fits = kind == ControlKind::RadioButton && m_dialog.m_radioGroupFirst.at(id) == id;
        break;
    case Rule::Combo:
        fits = isCombo(kind);
        break;
    case Rule::Control:
        break;
    }
    if (!fits)
        m_dialog.fault(id, "the data exchange binds it with a rule that does not fit its kind");
    return false;
}

void DataExchange::fail(int id, const std::string& message)
{
    messageBoxWithProgramTitle(message, MessageIcon::Warning);
    m_dialog.setFocus(id);
    // Only a line edit has its text selected, ready to be typed over; other controls just take the
    // focus.
    if (auto* edit = dynamic_cast<QLineEdit*>(m_dialog.control(id)))
        edit->selectAll();
    m_failed = true;
}

void DataExchange::text(int id, std::string& value, int maxLength)
{
    if (!acts(id, Rule::Text))
        return;
    if (!saving()) {
        // A maxLength of 0 means no limit. Only an Edit is limited while typing; other kinds are
        // checked when saving, where a maximum of 8 accepts 8 bytes and refuses 9.
        if (maxLength > 0 && m_dialog.templateRow(id).kind == ControlKind::Edit)
            m_dialog.setTextLimit(id, maxLength);
        m_dialog.setText(id, value);
        return;
    }
    std::string typed = m_dialog.text(id);
    if (maxLength > 0 && typed.size() > static_cast<std::size_t>(maxLength)) {
        return fail(id, substitute("Tapez %1 caractères au maximum."_w1252, { std::to_string(maxLength) }));
    }
    value = std::move(typed);
}

void DataExchange::integer(int id, int& value)
{
    if (!acts(id, Rule::Integer))
        return;
    if (!saving())
        return m_dialog.setText(id, std::to_string(value));
    const std::optional<int> typed = decimal::wholeInteger(m_dialog.text(id), decimal::Blanks::SpacesAndTabs);
    if (!typed)
        return fail(id, std::string("Tapez un nombre entier."_w1252));
    value = *typed;
}

void DataExchange::check(int id, int& value)
{
    if (!acts(id, Rule::Check))
        return;
    if (saving())
        value = m_dialog.isChecked(id) ? 1 : 0;
    else
        m_dialog.setChecked(id, value != 0);
}

void DataExchange::radio(int firstId, int& value)
{
    if (!acts(firstId, Rule::Radio))
        return;
    const std::vector<int> group = m_dialog.radioGroup(firstId);
    if (saving()) {
        // Stays -1 when no button is checked. If the third button of a group is checked, value
        // becomes 2; if several are, the last one counts.
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (m_dialog.isChecked(group[i]))
                value = static_cast<int>(i);
        }
        return;
    }
    // Sets every button, because they do not uncheck each other. The index is compared as an int,
    // so -1 matches none.
    for (std::size_t i = 0; i < group.size(); ++i)
        m_dialog.setChecked(group[i], static_cast<int>(i) == value);
}

void DataExchange::comboText(int id, std::string& value)
{
    if (!acts(id, Rule::Combo))
        return;
    if (saving()) {
        value = m_dialog.text(id);
        return;
    }
    const QString wanted = toQt(value);
    for (int i = 0; i < m_dialog.comboCount(id); ++i) {
        // The first match wins, even over a later exact one: "Paris" picks "Paris Nord" if that
        // stands before "Paris". An empty value matches the first item.
        if (toQt(m_dialog.comboItem(id, i)).startsWith(wanted, Qt::CaseInsensitive))
            return m_dialog.setComboSelection(id, i);
    }
    // Clearing the selection can empty the field, so the text is written after it. A list-only
    // combo has no field to write to and is left without a selection.
    m_dialog.setComboSelection(id, -1);
    if (m_dialog.templateRow(id).kind == ControlKind::DropDownCombo)
        m_dialog.setText(id, value);
}

void DataExchange::comboIndex(int id, int& value)
{
    if (!acts(id, Rule::Combo))
        return;
    if (saving())
        value = m_dialog.comboSelection(id);
    else
        m_dialog.setComboSelection(id, value);
}

void DataExchange::subclass(int id, std::function<QWidget*()> create, std::function<void(QWidget*)> bind)
{
    // Called for its check of the id only; the result is false here by design, as control() gets
    // this far in the Check direction alone.
    acts(id, Rule::Control);
    // The dialog keeps both functions for later. bind refers to the caller's Subclass member,
    // which must still exist when it runs. emplace leaves a first entry in place, so a second one
    // for the same id is reported.
    if (!m_dialog.m_subclasses.emplace(id, Dialog::Subclassing { std::move(create), std::move(bind) }).second)
        m_dialog.fault(id, "the data exchange subclasses it twice");
}

} // namespace ui
