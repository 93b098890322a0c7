#include "students/controls/CInPlaceEdit.h"

#include "platform/ui/Notification.h"
#include "platform/ui/QtText.h"
#include "students/controls/CEditableListCtrl.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

CInPlaceEdit::CInPlaceEdit(CEditableListCtrl& list)
    : QLineEdit(list.viewport())
    , m_list(list)
{
    // The list's font, so that the typed text lines up with the cell's text.
    setFont(list.font());
    setFrame(true);
    hide();
}

CInPlaceEdit::~CInPlaceEdit()
{
    // A box destroyed with its window reports nothing to a dialog that is going away.
    m_bEditing = false;
}

void CInPlaceEdit::BeginEdit(int item, int subItem, std::string_view text)
{
    m_nItem = item;
    m_nSubItem = subItem;
    m_bCancel = false;
    setText(ui::toQt(text));
    selectAll();
    m_bEditing = true;
    show();
    setFocus(Qt::OtherFocusReason);
}

void CInPlaceEdit::EndEdit(EditEnd how)
{
    if (!m_bEditing)
        return;
    // Cleared first: the focus loss that follows, and the list's own calls, find the edit ended.
    m_bEditing = false;
    ui::Notification end;
    end.code = ui::notify::EndLabelEdit;
    end.item = m_nItem;
    end.subItem = m_nSubItem;
    if (how == EditEnd::KeepText)
        end.text = ui::fromQt(text());
    const QPointer<CInPlaceEdit> self(this);
    m_list.SendNotification(end);
    if (!self)
        return;
    clear();
    if (hasFocus())
        m_list.setFocus(Qt::OtherFocusReason);
    hide();
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        leave(EditEnd::KeepText);
        event->accept();
        return;
    case Qt::Key_Escape:
        leave(EditEnd::DropText);
        event->accept();
        return;
    default:
        QLineEdit::keyPressEvent(event);
        // The keys the box has no use for (the arrows up and down, the page keys) would go on to the
        // list under it and move its selection while the box stays over the cell.
        event->accept();
    }
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The box's own context menu takes the focus for a moment; the edit goes on under it.
    if (event->reason() != Qt::PopupFocusReason)
        EndEdit(m_bCancel ? EditEnd::DropText : EditEnd::KeepText);
}

void CInPlaceEdit::leave(EditEnd how)
{
    m_bCancel = how == EditEnd::DropText;
    m_list.setFocus(Qt::OtherFocusReason);
    // The focus moves, and so ends the edit, only while the window is active; end it anyway.
    EndEdit(how);
}
