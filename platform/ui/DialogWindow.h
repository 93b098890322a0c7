#pragma once
// The top-level window of a dialog: a QDialog of the template's client size holding the dialog's
// surface, and above it, once the program appends system-menu entries, a menu bar whose only menu
// is the system menu (Alt+Space opens it). It turns Enter, Escape and the close box into the
// dialog's commands.

#include <QDialog>

class QMenu;
class QMenuBar;
class QVBoxLayout;

namespace ui {

class Dialog;
class DialogSurface;

class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& dialog, QWidget* parent);

    Dialog& dialog() const { return m_dialog; }
    DialogSurface* surface() const { return m_surface; }
    // Created with its menu bar at the first call.
    QMenu* systemMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    Dialog& m_dialog;
    QVBoxLayout* m_layout;
    DialogSurface* m_surface;
    QMenu* m_systemMenu = nullptr;
};

} // namespace ui
