#pragma once
// The single-line box that the editable list lays over a cell to edit its text. It lives hidden
// inside the list between edits. It decides when an edit ends and whether the typed text is kept,
// and reports the end of every edit exactly once, as an end-of-label-edit notification of the list
// with the cell's row and column: with the text when kept, without one when cancelled. Enter and
// Escape stay inside the box, so they neither press the dialog's default button nor close it.

#include <QLineEdit>
#include <string_view>

class CEditableListCtrl;

class CInPlaceEdit : public QLineEdit {
public:
    static constexpr int kControlId = 7657;

    explicit CInPlaceEdit(CEditableListCtrl& list);
    ~CInPlaceEdit() override;

    // Shows the box, already placed over the cell, with the text selected and the focus in it.
    void BeginEdit(int item, int subItem, std::string_view text);
    enum class EditEnd { KeepText, DropText };

    // Reports the end of the edit in progress, with the typed text or without it, and hides the box.
    void EndEdit(EditEnd how);

    bool isEditing() const { return m_bEditing; }
    int item() const { return m_nItem; }
    int subItem() const { return m_nSubItem; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void leave(EditEnd how);

    CEditableListCtrl& m_list;
    int m_nItem = -1;
    int m_nSubItem = -1;
    bool m_bCancel = false;
    bool m_bEditing = false;
};
