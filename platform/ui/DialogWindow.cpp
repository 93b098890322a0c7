/*
 * Wraps the dialog's surface in a window and turns Enter, Escape, reject and the close box into
 * calls on Dialog. The window does not close itself on these paths; the command that Dialog runs
 * decides. A menu bar joins the layout at the first systemMenu call.
 */
#include "platform/ui/DialogWindow.h"

#include "platform/ui/ApplicationLook.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogSurface.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {

DialogWindow::DialogWindow(Dialog& dialog, QWidget* parent)
    : QDialog(parent)
    , m_dialog(dialog)
    , m_layout(new QVBoxLayout(this))
    , m_surface(new DialogSurface(dialog, this))
{
    setFont(ApplicationLook::dialogFont());
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // Ties the window to the layout's size hint, so the user cannot resize it and an added menu
    // bar enlarges it.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    m_layout->addWidget(m_surface);
}

QMenu* DialogWindow::systemMenu()
{
    if (m_systemMenu)
        return m_systemMenu;
    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    m_systemMenu = new QMenu(bar);
    const QIcon icon = windowIcon().isNull() ? style()->standardIcon(QStyle::SP_TitleBarMenuButton) : windowIcon();
    m_systemMenu->menuAction()->setIcon(icon);
    bar->addMenu(m_systemMenu);
    m_layout->setMenuBar(bar);
    bar->show();
    // Recomputes the layout now, so the size includes the bar even when the window is already
    // shown.
    m_layout->activate();
    // Alt+Space is the key that opens a window's system menu; it is no mnemonic of any control.
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Space));
    connect(open, &QAction::triggered, this, [bar, this] { bar->setActiveAction(m_systemMenu->menuAction()); });
    addAction(open);
    return m_systemMenu;
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // Keypad Enter carries KeypadModifier and still counts as plain; Shift+Enter goes to QDialog
    // instead.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return QDialog::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_dialog.pressDefaultButton();
        return;
    case Qt::Key_Escape:
        m_dialog.cancelFromKeyboard();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Leaves out QDialog::reject, which would hide the window before the dialog's handler could
// refuse.
void DialogWindow::reject()
{
    m_dialog.cancelFromKeyboard();
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The close box asks; the dialog decides, through the command of its Cancel button.
    event->ignore();
    m_dialog.cancelFromKeyboard();
}

} // namespace ui
