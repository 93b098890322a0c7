#pragma once
// The dialog data exchange: DoDataExchange binds members to controls with one rule per row, and
// the same rows run in both directions. Towards the controls (UpdateData(false)) each rule shows
// its member; from the controls (UpdateData(true)) each rule reads and checks what the user typed.
// A failing row shows the framework's message (French in every language, the warning icon and the
// program's title as caption), puts the focus on its control and stops the exchange there: the
// later rows leave their members unchanged and UpdateData returns false.
//
// Before the window is built, the dialog runs DoDataExchange once more in a checking pass in which
// no rule touches a member or a control: every id the rules name is resolved against the template
// then, and the control rule says which widget class to build.

#include "platform/ui/Subclass.h"

#include <functional>
#include <string>

class QWidget;

namespace ui {

class Dialog;

class DataExchange {
public:
    enum class Direction { Check, ToControls, FromControls };

    DataExchange(Dialog& dialog, Direction direction);

    // True when the members are being taken from the controls.
    bool saving() const { return m_direction == Direction::FromControls; }
    bool failed() const { return m_failed; }

    // The control's text. With a maximum, the control is limited to it and a longer text fails
    // with "Tapez %1 caractères au maximum."; showing a longer member does not shorten it.
    void text(int id, std::string& value, int maxLength = 0);
    // A decimal integer; a text that is not one fails with "Tapez un nombre entier.".
    void integer(int id, int& value);
    // A check box: 1 checked, 0 not.
    void check(int id, int& value);
    // The index of the checked button in the radio group that starts at firstId, -1 for none;
    // towards the controls, -1 (or an index outside the group) checks none.
    void radio(int firstId, int& value);
    // From the control: the field's text. Towards it: selects the first item that begins with the
    // text, ignoring case, or else puts the text into the field.
    void comboText(int id, std::string& value);
    // The index of the selected item, -1 for none.
    void comboIndex(int id, int& value);
    // Builds the control as a T (a QWidget subclass with a default constructor) and points member at it.
    template <class T>
    void control(int id, Subclass<T>& member)
    {
        if (m_direction != Direction::Check)
            return;
        subclass(id, [] { return static_cast<QWidget*>(new T); },
            [&member](QWidget* widget) { member.m_widget = static_cast<T*>(widget); });
    }

private:
    enum class Rule { Text, Integer, Check, Radio, Combo, Control };

    // Resolves the id in the checking pass; true when the rule must act.
    bool acts(int id, Rule rule);
    void fail(int id, const std::string& message);
    void subclass(int id, std::function<QWidget*()> create, std::function<void(QWidget*)> bind);

    Dialog& m_dialog;
    Direction m_direction;
    bool m_failed = false;
};

} // namespace ui
