#pragma once
// A dialog holding an editable list beside an edit box, with an OK default button that Enter would
// press; it keeps every notification that reached its own handlers, after the list's.

#include "platform/ui/Dialog.h"
#include "students/controls/CEditableListCtrl.h"

#include <string>
#include <vector>

inline constexpr int kListId = 10;
inline constexpr int kOtherEditId = 11;

class ListDialog : public ui::Dialog {
public:
    ListDialog();

    ui::Subclass<CEditableListCtrl> m_list;
    std::vector<ui::Notification> received;
    // The text of the edited cell as the dialog finds it when an end of edit reaches it.
    std::vector<std::string> cellTextsAtEndOfEdit;
    int okPresses = 0;

    void DoDataExchange(ui::DataExchange& dx) override { dx.control(kListId, m_list); }
    void OnOK() override { ++okPresses; }

protected:
    const ui::HandlerTable& handlerTable() const override;

private:
    void OnListNotification(ui::Notification& notification);
};
