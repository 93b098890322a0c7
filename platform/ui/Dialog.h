#pragma once
// The base of every dialog class of the programs, in the shape of the dialog framework they were
// written for: a template (DialogTemplate) says what the window holds, DoDataExchange binds members
// to controls (DataExchange), handlerTable binds events to member functions (HandlerTable), and
// OnInitDialog, OnOK and OnCancel are the virtual steps of a dialog's life. DoModal builds the
// window, runs OnInitDialog and a modal loop until EndDialog; open does the same without the loop,
// for tests and for dialogs that stay open beside others.
//
// Building the window resolves every id of the template, of the data exchange and of the handler
// table, and throws std::logic_error on a missing or duplicate id: a wrong table fails at its first
// showing, not at its first click. The controls are then reached by id; texts cross the widget
// boundary as Windows-1252 (characters it lacks become "?").
//
// Keys: Enter runs the command of the focused push button, or else of the default button (the
// template's default push button, or id 1), unless that control is disabled. Escape and the close
// box run the command of id 2 unless that control is disabled. A command with no handler row runs
// OnOK for id 1 and OnCancel for id 2.
//
//     class CLanguageDlg : public ui::Dialog {
//     public:
//         CLanguageDlg() : ui::Dialog(languageTemplate()) {}
//     protected:
//         bool OnInitDialog() override
//         {
//             ui::Dialog::OnInitDialog();
//             setChecked(1013, true);
//             return true;
//         }
//         void DoDataExchange(ui::DataExchange& dx) override { dx.radio(1013, m_nChoice); }
//         const ui::HandlerTable& handlerTable() const override;
//     };

#include "platform/ui/ControlColours.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/HandlerTable.h"
#include "platform/ui/Notification.h"

#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QButtonGroup;
class QMenu;
class QWidget;

namespace ui {

class DialogWindow;
class DialogSurface;

class Dialog {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Builds the window, runs OnInitDialog, shows the window modally over the active window and
    // returns the result given to EndDialog (IDOK, IDCANCEL or another). The window is destroyed
    // before it returns; the members keep what the dialog left in them.
    int DoModal();
    // Ends the dialog with the result: the modal loop returns, an open window is hidden.
    void EndDialog(int result);
    // Runs DoDataExchange towards the controls (false) or from them (true); false when a row failed.
    bool UpdateData(bool saveAndValidate = true);

    // Builds the window, runs OnInitDialog and shows the window without a modal loop. The window
    // stays until the next open, DestroyWindow or the dialog's destruction, also after EndDialog.
    void open();
    // The result of EndDialog since the window was built; none while the dialog runs.
    std::optional<int> endResult() const { return m_result; }
    // Destroys the window; the members stay. Overrides run their own steps, then this one.
    virtual void DestroyWindow();
    bool hasWindow() const { return m_window != nullptr; }
    QWidget* window() const; // the top-level window
    QWidget* surface() const; // the client area, of the template's size, which holds the controls
    const DialogTemplate& dialogTemplate() const { return m_template; }

    // The dialog whose window holds the widget, or none.
    static Dialog* owning(const QWidget* widget);
    // Sends a notification from a template control (or a widget inside one) to its dialog: first to
    // the control when it is a NotificationTarget, then to the dialog's row. Returns the result.
    static int notify(QWidget* control, Notification& notification);

    // Controls by id. Every function throws std::logic_error for an id the template lacks, or a
    // control of a kind the function does not apply to.
    QWidget* control(int id) const;
    int controlId(const QWidget* control) const; // kNoId when it is no control of this dialog
    QRect controlGeometry(int id) const; // pixels of the client area
    void setControlGeometry(int id, const QRect& pixels);
    void setVisible(int id, bool visible);
    bool isVisible(int id) const; // shown, even while the window itself is hidden
    void setEnabled(int id, bool enabled);
    bool isEnabled(int id) const;
    void setText(int id, std::string_view windows1252);
    std::string text(int id) const;
    // An edit's text as typed, in UTF-8, with the letters that text() turns into others or "?".
    std::string typedText(int id) const;
    void setTextLimit(int id, int maxLength); // edits; 0 for none; the text shown is not shortened
    void setChecked(int id, bool checked);
    bool isChecked(int id) const;
    void setFocus(int id);
    int focusedControl() const; // kNoId when the focus is on no control of this dialog
    void addComboItem(int id, std::string_view windows1252); // sorted in place under style::Sort
    void clearComboItems(int id);
    int comboCount(int id) const;
    std::string comboItem(int id, int index) const;
    void setComboSelection(int id, int index); // -1 for none
    int comboSelection(int id) const;
    void setSliderRange(int id, int minimum, int maximum);
    void setSliderPosition(int id, int position);
    int sliderPosition(int id) const;
    void setProgressRange(int id, int minimum, int maximum);
    void setProgressPosition(int id, int position); // repainted at once, also inside a long handler
    int progressPosition(int id) const;
    void insertTab(int id, int index, std::string_view windows1252); // sends no TabChanged
    int tabCount(int id) const;
    void setCurrentTab(int id, int index); // sends no TabChanged
    int currentTab(int id) const;
    void setBitmap(int id, int bitmapResource); // pictures and bitmap buttons

    // The window as a whole.
    void setCaption(std::string_view windows1252);
    std::string caption() const;
    void setIcon(int iconResource);
    void invalidate(); // repaints the surface and every control
    // Entries of the system menu, which the window offers as the menu at the left of a menu bar
    // above the client area and under Alt+Space; choosing one runs the SysCommand row.
    void appendSystemMenuSeparator();
    void appendSystemMenuEntry(int command, std::string_view windows1252);
    QMenu* systemMenu() const { return m_systemMenu; } // none until an entry is appended

    // Asked by a control before it paints: the application's dialog colours, as the CtlColor row
    // leaves them for that control.
    ControlColours controlColours(const QWidget* control);

    // The framework's steps; overrides call the base where its part matters. OnInitDialog's own
    // part puts the members into the controls; its result true lets the window put the focus on its
    // first control. OnOK takes the members from the controls and ends with IDOK when that
    // succeeded; OnCancel ends with IDCANCEL.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual const HandlerTable& handlerTable() const;
    // Enter: the focused push button, else the default button. A dialog whose boxes have an Enter
    // action of their own overrides it and calls this for the other controls.
    virtual void pressDefaultButton();

private:
    friend class DataExchange;
    friend class DialogWindow;
    friend class DialogSurface;

    struct Control {
        QWidget* widget = nullptr;
        const ControlTemplate* row = nullptr;
    };
    struct Subclassing {
        std::function<QWidget*()> create;
        std::function<void(QWidget*)> bind;
    };

    void build(QWidget* owner);
    void checkTemplate();
    void checkHandlerTable() const;
    void createControls();
    void groupRadioButtons();
    void wire(int id, QWidget* widget, ControlKind kind);
    void runInit();
    void focusFirstControl();
    void releaseWindow();

    const Control& find(int id) const;
    const ControlTemplate& templateRow(int id) const;
    template <class W>
    W& widgetAs(int id) const;
    const HandlerRow* row(Event event, int id, int code = 0) const;
    bool dispatch(Event event, int id, EventArgs& args, int code = 0);
    void command(int id);
    void commandUnlessDisabled(int id);
    void cancelFromKeyboard();
    int defaultButtonId() const;
    std::vector<int> radioGroup(int firstId) const;
    [[noreturn]] void fault(int id, const std::string& problem) const;
    DialogWindow& requireWindow() const;

    const DialogTemplate& m_template;
    std::unique_ptr<DialogWindow> m_window;
    DialogSurface* m_surface = nullptr;
    QMenu* m_systemMenu = nullptr;
    std::map<int, Control> m_controls;
    std::map<int, int> m_radioGroupFirst; // radio id -> id of the first button of its group
    std::map<int, QButtonGroup*> m_radioGroups; // first id -> group
    std::map<int, Subclassing> m_subclasses;
    std::optional<int> m_result;
    bool m_exchanging = false;
};

} // namespace ui
