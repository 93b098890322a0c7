#pragma once
// The tooltip control of a dialog: one per dialog, with one text per control, shown when the
// pointer rests on the control. Controls that let the mouse through (static texts without
// style::Notify, pictures, group boxes) never show theirs, as the original ones did not. Long texts
// wrap at a readable width. Deleting the object removes its texts from the controls.

#include <map>
#include <string>
#include <string_view>

namespace ui {

class Dialog;

class ToolTipControl {
public:
    explicit ToolTipControl(Dialog& dialog);
    ~ToolTipControl();
    ToolTipControl(const ToolTipControl&) = delete;
    ToolTipControl& operator=(const ToolTipControl&) = delete;

    // Sets or replaces the text of a control (Windows-1252).
    void addTool(int id, std::string_view windows1252);
    // An inactive control shows no tooltip; a new one is active.
    void activate(bool active);
    std::string toolText(int id) const;

private:
    void show(int id, const std::string& text) const;

    Dialog& m_dialog;
    std::map<int, std::string> m_texts;
    bool m_active = true;
};

} // namespace ui
