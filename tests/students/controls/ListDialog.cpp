/*
 * Builds a small dialog from a fixed template and records what its list tells it. The table sends
 * five kinds of list notification to one handler, which stores a copy and, at an end of edit, also
 * reads the cell back from the list.
 */
#include "ListDialog.h"

namespace {

const ui::DialogTemplate kTemplate {
    900,
    "Liste",
    300,
    200,
    ui::dialogStyle::Caption | ui::dialogStyle::SystemMenu,
    {
        { kListId, ui::ControlKind::ListView, { 7, 7, 286, 120 }, {}, ui::style::Border | ui::style::TabStop | ui::style::EditLabels },
        { kOtherEditId, ui::ControlKind::Edit, { 7, 140, 100, 14 }, {}, ui::style::Border | ui::style::TabStop },
        { ui::IDOK, ui::ControlKind::DefaultPushButton, { 180, 170, 50, 14 }, "OK", ui::style::TabStop },
        { ui::IDCANCEL, ui::ControlKind::PushButton, { 240, 170, 50, 14 }, "Annuler", ui::style::TabStop },
    },
};

} // namespace

ListDialog::ListDialog()
    : ui::Dialog(kTemplate)
{
}

const ui::HandlerTable& ListDialog::handlerTable() const
{
    using D = ListDialog;
    // A code without an entry here does not reach the record, so a test expecting no notification
    // proves something just for the listed codes.
    static const ui::HandlerTable table = {
        ui::onNotify(kListId, ui::notify::BeginLabelEdit, &D::OnListNotification),
        ui::onNotify(kListId, ui::notify::EndLabelEdit, &D::OnListNotification),
        ui::onNotify(kListId, ui::notify::DoubleClick, &D::OnListNotification),
        ui::onNotify(kListId, ui::notify::ColumnClick, &D::OnListNotification),
        ui::onNotify(kListId, ui::notify::KeyDown, &D::OnListNotification),
    };
    return table;
}

void ListDialog::OnListNotification(ui::Notification& notification)
{
    // The record holds copies, so a later change to the notification leaves it as it was on
    // arrival.
    received.push_back(notification);
    if (notification.code == ui::notify::EndLabelEdit)
        cellTextsAtEndOfEdit.push_back(m_list->GetItemText(notification.item, notification.subItem));
}
