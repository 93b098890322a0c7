/*
 * Runs a dialog described by a template: builds a Qt window with one widget per row, routes the
 * widgets' signals to the rows of a handler table, and lets the program reach its controls by id.
 * Building checks the template, the exchange rules and the handler table before it creates the
 * window, so that a wrong id ends in std::logic_error early. Signals pass through dispatch; clicks
 * and keyboard commands pass through command, which falls back on OnOK and OnCancel. Modal and
 * modeless use share build and runInit, and a result set during the initialisation keeps the
 * window from being shown. The map of controls is valid only between createControls and
 * releaseWindow, and access by id throws outside that time.
 */
#include "platform/ui/Dialog.h"

#include "platform/ui/BitmapButton.h"
#include "platform/ui/ControlFactory.h"
#include "platform/ui/DialogSurface.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/EditValidator.h"
#include "platform/ui/ModalOwner.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Resources.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabBar>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace ui {

namespace {

// Check boxes and radio buttons are left out on purpose: pressDefaultButton uses this test, so
// Enter on a focused check box goes to the default button.
bool isPushButton(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton || kind == ControlKind::OwnerDrawButton
        || kind == ControlKind::BitmapButton;
}

// wire casts the widgets of these kinds to QAbstractButton without a check, so a kind may be added
// here only if its widget is one.
bool isButton(ControlKind kind)
{
    return isPushButton(kind) || kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// Whether a row of the handler table may name a control of this kind.
bool sends(ControlKind kind, Event event)
{
    switch (event) {
    case Event::Clicked:
        return isButton(kind);
    case Event::TextChanged:
        return kind == ControlKind::Edit;
    case Event::TabChanged:
        return kind == ControlKind::TabStrip;
    case Event::SliderMoved:
        return kind == ControlKind::VerticalSlider;
    // The other events, such as Notify, are accepted for a control of any kind.
    default:
        return true;
    }
}

// Raises a flag for the life of a scope and gives it back its earlier value on every way out, also
// when a program's DoDataExchange throws: a flag left raised would silence the dialog's text
// changes for good.
class RaisedFlag {
public:
    // Keeping the earlier value makes nesting work: if a handler exchanges data while the flag is
    // already up, the inner object puts back true and only the outer one lowers it to false.
    explicit RaisedFlag(bool& flag)
        : m_flag(flag)
        , m_earlier(std::exchange(flag, true))
    {
    }
    ~RaisedFlag() { m_flag = m_earlier; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& m_flag;
    bool m_earlier;
};

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(dialogTemplate)
{
}

Dialog::~Dialog()
{
    releaseWindow();
}

// Returns the value given to EndDialog. When OnInitDialog has already ended the dialog, the window
// is never shown and that value is returned directly.
int Dialog::DoModal()
{
    build(modalOwner());
    runInit();
    if (!m_result)
        m_window->exec();
    // The result comes from m_result and not from exec, so a window that closes without EndDialog
    // counts as cancelled.
    const int result = m_result.value_or(IDCANCEL);
    DestroyWindow();
    return result;
}

// The modeless way: it has no owner and returns at once. The window then lives until
// DestroyWindow, another build or the destructor.
void Dialog::open()
{
    build(nullptr);
    runInit();
    if (!m_result)
        m_window->show();
}

// The result is stored before the window is told, because DoModal and runInit look at m_result,
// also when OnInitDialog calls this before the window is shown.
void Dialog::EndDialog(int result)
{
    m_result = result;
    if (m_window)
        m_window->done(result);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    if (!m_window)
        throw std::logic_error("dialog " + std::to_string(m_template.id) + ": data exchange without a window");
    DataExchange exchange(*this, saveAndValidate ? DataExchange::Direction::FromControls : DataExchange::Direction::ToControls);
    // Raised in both directions: showing a member in an edit emits textChanged, and without the
    // flag the dialog's TextChanged handler would run in the middle of the exchange.
    const RaisedFlag exchanging(m_exchanging);
    DoDataExchange(exchange);
    return !exchange.failed();
}

void Dialog::DestroyWindow()
{
    releaseWindow();
}

QWidget* Dialog::window() const
{
    return m_window.get();
}

QWidget* Dialog::surface() const
{
    return m_surface;
}

// Returning true lets runInit put the focus on the first usable control; an override that has
// placed the focus itself returns false to keep it there.
bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

// An override also runs from build, before any control exists, so it should only state its rules
// and not reach for the controls itself.
void Dialog::DoDataExchange(DataExchange&)
{
}

// A failed exchange leaves the dialog open, with the members of the rows after the failing one
// unchanged.
void Dialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// The table is static because the caller gets a reference that must outlive the call.
const HandlerTable& Dialog::handlerTable() const
{
    static const HandlerTable none;
    return none;
}

// Building the window.

void Dialog::build(QWidget* owner)
{
    // This must come before m_subclasses is emptied, since releaseWindow uses its entries to set
    // the program's member pointers to null.
    releaseWindow();
    m_subclasses.clear();
    m_result.reset();
    // Fills m_radioGroupFirst, so that radioGroup can already answer during the checking pass that
    // follows.
    checkTemplate();
    DataExchange checking(*this, DataExchange::Direction::Check);
    // Besides resolving the ids, this pass collects in m_subclasses the controls that
    // createControls must build as the program's own classes.
    DoDataExchange(checking);
    checkHandlerTable();

    m_window = std::make_unique<DialogWindow>(*this, owner);
    m_surface = m_window->surface();
    Qt::WindowFlags flags = (m_template.style & dialogStyle::TaskbarButton) ? Qt::Window : Qt::Dialog;
    // This hint switches off Qt's default title bar decorations, so the window gets just those
    // that the template's style adds below.
    flags |= Qt::CustomizeWindowHint;
    if (m_template.style & dialogStyle::Caption)
        flags |= Qt::WindowTitleHint;
    if (m_template.style & dialogStyle::SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_template.style & dialogStyle::ContextHelp)
        flags |= Qt::WindowContextHelpButtonHint;
    m_window->setWindowFlags(flags);
    m_window->setWindowTitle(toQt(m_template.caption));
    m_surface->setFixedSize(toPixelsX(m_template.width), toPixelsY(m_template.height));
    try {
        createControls();
    } catch (const std::logic_error&) {
        // A half-built window would leave controls that no table describes.
        releaseWindow();
        throw;
    }
    groupRadioButtons();
    // The members are pointed at their widgets only after the whole window has been built, so a
    // build that fails in createControls leaves them null.
    for (auto& [id, subclassing] : m_subclasses)
        subclassing.bind(m_controls.at(id).widget);
}

// Rejects duplicate ids and works out the radio groups. A group starts at a radio button with the
// Group style or at the first one after another kind of control. Radio buttons 10 (Group), 11, 12
// (Group) and 13 in a row give 10 and 11 the first id 10, and 12 and 13 the first id 12.
void Dialog::checkTemplate()
{
    std::set<int> seen;
    m_radioGroupFirst.clear();
    int groupFirst = kNoId;
    for (const ControlTemplate& row : m_template.controls) {
        // Rows without an id may repeat, as nothing looks them up.
        if (row.id != kNoId && !seen.insert(row.id).second)
            fault(row.id, "its id is in the template twice");
        if (row.kind != ControlKind::RadioButton) {
            groupFirst = kNoId;
            continue;
        }
        if (row.id == kNoId)
            fault(row.id, "a radio button needs an id");
        if ((row.style & style::Group) || groupFirst == kNoId)
            groupFirst = row.id;
        m_radioGroupFirst[row.id] = groupFirst;
    }
}

// Rows with kNoId belong to the dialog as a whole and skip the test of the control's kind; for the
// others, templateRow throws when the id is unknown.
void Dialog::checkHandlerTable() const
{
    std::set<std::tuple<Event, int, int>> bound;
    for (const HandlerRow& row : handlerTable()) {
        if (row.id != kNoId && !sends(templateRow(row.id).kind, row.event))
            fault(row.id, "the handler table binds an event that this kind of control does not send");
        // The code is part of the key, so one control may have several Notify rows with different
        // codes. A true duplicate is refused because row would find only the first.
        if (!bound.insert({ row.event, row.id, row.code }).second)
            fault(row.id, "the handler table binds the same event twice");
    }
}

void Dialog::createControls()
{
    for (const ControlTemplate& row : m_template.controls) {
        const auto subclassing = m_subclasses.find(row.id);
        QWidget* widget = subclassing != m_subclasses.end() ? subclassing->second.create() : ControlFactory::createDefault(row.kind);
        // The parent is set first because configure relies on the surface's font, and because the
        // window then owns the widget and frees it if configure throws.
        widget->setParent(m_surface);
        ControlFactory::configure(*widget, row, m_template.id);
        // A control without an id stays on the surface but is neither recorded nor wired, so it
        // sends no events to the handler table.
        if (row.id == kNoId)
            continue;
        // The entry points into the template's list of controls, which must therefore not change
        // while the window exists.
        m_controls[row.id] = { widget, &row };
        // Connected after configure, so the text, items and state that the template gives do not
        // reach the handlers as if the user had made them.
        wire(row.id, widget, row.kind);
    }
}

// Without groups of their own, all the radio buttons on the surface would share Qt's automatic
// exclusivity, and checking one would uncheck those of the other groups. It needs the widgets, so
// it runs after createControls.
void Dialog::groupRadioButtons()
{
    m_radioGroups.clear();
    for (const auto& [id, first] : m_radioGroupFirst) {
        QButtonGroup*& group = m_radioGroups[first];
        if (!group)
            group = new QButtonGroup(m_surface);
        group->addButton(&widgetAs<QAbstractButton>(id));
    }
}

// The unchecked casts here rely on configure, which has thrown already if the widget is not of the
// class its kind needs. Passing the widget as context ends each connection with the widget.
void Dialog::wire(int id, QWidget* widget, ControlKind kind)
{
    if (isButton(kind)) {
        // clicked is emitted for a press but not for setChecked, so showing data in a check box or
        // radio button runs no handler.
        QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget, [this, id] { command(id); });
        return;
    }
    const auto send = [this, id](Event event) {
        return [this, id, event] {
            EventArgs args;
            dispatch(event, id, args);
        };
    };
    switch (kind) {
    case ControlKind::Edit: {
        const auto changed = send(Event::TextChanged);
        QObject::connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, widget, [this, changed] {
            if (!m_exchanging)
                changed();
        });
        break;
    }
    case ControlKind::TabStrip:
        QObject::connect(static_cast<QTabBar*>(widget), &QTabBar::currentChanged, widget, send(Event::TabChanged));
        break;
    case ControlKind::VerticalSlider:
        QObject::connect(static_cast<QSlider*>(widget), &QSlider::valueChanged, widget, send(Event::SliderMoved));
        break;
    default:
        break;
    }
}

void Dialog::runInit()
{
    // m_result is tested again because OnInitDialog may have ended the dialog.
    if (OnInitDialog() && !m_result)
        focusFirstControl();
}

void Dialog::focusFirstControl()
{
    for (const ControlTemplate& row : m_template.controls) {
        const auto found = m_controls.find(row.id);
        if (found == m_controls.end())
            continue;
        QWidget* widget = found->second.widget;
        // isHidden is asked rather than isVisible, because the window is not shown yet and Qt
        // would call every child invisible.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus();
            return;
        }
    }
}

// Drops each pointer to the widgets, the program's members included, before the window is
// destroyed with its children. It may be called without a window, as build does at a first start.
void Dialog::releaseWindow()
{
    for (auto& [id, subclassing] : m_subclasses)
        subclassing.bind(nullptr);
    m_controls.clear();
    m_radioGroups.clear();
    m_systemMenu = nullptr;
    m_surface = nullptr;
    m_window.reset();
}

// Events.

const HandlerRow* Dialog::row(Event event, int id, int code) const
{
    for (const HandlerRow& row : handlerTable()) {
        if (row.event == event && row.id == id && row.code == code)
            return &row;
    }
    return nullptr;
}

// The return value says whether a row exists, not what its handler decided; a handler answers
// through args.
bool Dialog::dispatch(Event event, int id, EventArgs& args, int code)
{
    const HandlerRow* handler = row(event, id, code);
    if (!handler)
        return false;
    handler->call(*this, args);
    return true;
}

// A Clicked row for IDOK or IDCANCEL replaces OnOK or OnCancel entirely; its handler must call
// them itself if it wants the usual closing.
void Dialog::command(int id)
{
    EventArgs args;
    if (dispatch(Event::Clicked, id, args))
        return;
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

int Dialog::defaultButtonId() const
{
    for (const ControlTemplate& row : m_template.controls) {
        if (row.kind == ControlKind::DefaultPushButton)
            return row.id;
    }
    // With no default button in the template, Enter still reaches OnOK through command.
    return IDOK;
}

// A command the keyboard or the close box gives runs even without a control of that id, but a
// disabled control keeps it from running, as a disabled button cannot be pressed.
void Dialog::commandUnlessDisabled(int id)
{
    const auto found = m_controls.find(id);
    if (found != m_controls.end() && !found->second.widget->isEnabled())
        return;
    command(id);
}

// Enter presses the push button that has the focus; from any other control, such as an edit, it
// presses the default one. find cannot fail here, since focusedControl returns only recorded ids
// or kNoId.
void Dialog::pressDefaultButton()
{
    const int focused = focusedControl();
    const bool onPushButton = focused != kNoId && isPushButton(find(focused).row->kind);
    commandUnlessDisabled(onPushButton ? focused : defaultButtonId());
}

void Dialog::cancelFromKeyboard()
{
    commandUnlessDisabled(IDCANCEL);
}

Dialog* Dialog::owning(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* window = dynamic_cast<const DialogWindow*>(widget))
            return &window->dialog();
    }
    return nullptr;
}

int Dialog::notify(QWidget* control, Notification& notification)
{
    Dialog* dialog = owning(control);
    int id = kNoId;
    // The widget that reports may be an inner part of a control, so this climbs to the nearest
    // ancestor with an id and leaves control pointing at it. Reaching the surface or the top
    // leaves id at kNoId, which throws below.
    while (dialog && control && control != dialog->m_surface && (id = dialog->controlId(control)) == kNoId)
        control = control->parentWidget();
    if (id == kNoId)
        throw std::logic_error("a notification from a widget that is no control of a dialog");
    // The control's own class is asked first; the dialog's Notify row runs only when it declines.
    if (auto* target = dynamic_cast<NotificationTarget*>(control); target && target->reflectNotification(notification))
        return notification.result;
    EventArgs args;
    args.notification = &notification;
    dialog->dispatch(Event::Notify, id, args, notification.code);
    return notification.result;
}

ControlColours Dialog::controlColours(const QWidget* control)
{
    const QPalette palette = m_surface ? m_surface->palette() : QApplication::palette();
    ControlColours colours { palette.color(QPalette::WindowText), palette.color(QPalette::Window) };
    EventArgs args;
    args.colours = &colours;
    args.value = controlId(control);
    dispatch(Event::CtlColor, kNoId, args);
    return colours;
}

// Controls by id.

void Dialog::fault(int id, const std::string& problem) const
{
    // It always throws; templateRow, find and text rely on this and end with it instead of a
    // return.
    throw std::logic_error("dialog " + std::to_string(m_template.id) + ", control " + std::to_string(id) + ": " + problem);
}

// Reads only the template, so it also works before the window is built, as checkHandlerTable
// needs.
const ControlTemplate& Dialog::templateRow(int id) const
{
    for (const ControlTemplate& row : m_template.controls) {
        if (row.id == id && id != kNoId)
            return row;
    }
    fault(id, "no such control in the template");
}

const Dialog::Control& Dialog::find(int id) const
{
    const auto found = m_controls.find(id);
    if (found != m_controls.end())
        return found->second;
    // Throws for an id the template does not know, so the next line is reached only when the id is
    // right and the window is missing.
    templateRow(id);
    fault(id, "the dialog has no window");
}

// The dynamic cast also accepts the program's subclasses of W; a control of another class is a
// fault and never a null result.
template <class W>
W& Dialog::widgetAs(int id) const
{
    auto* widget = dynamic_cast<W*>(find(id).widget);
    if (!widget)
        fault(id, "the operation does not apply to this kind of control");
    return *widget;
}

// The ids come in template order, so a button's place in the list is its index in the group. With
// 10, 11 and 12, 13 as two groups, radioGroup(12) gives 12 and 13, while radioGroup(11) is empty
// because 11 starts no group.
std::vector<int> Dialog::radioGroup(int firstId) const
{
    std::vector<int> ids;
    for (const ControlTemplate& row : m_template.controls) {
        const auto found = m_radioGroupFirst.find(row.id);
        if (row.kind == ControlKind::RadioButton && found != m_radioGroupFirst.end() && found->second == firstId)
            ids.push_back(row.id);
    }
    return ids;
}

QWidget* Dialog::control(int id) const
{
    return find(id).widget;
}

int Dialog::controlId(const QWidget* control) const
{
    for (const auto& [id, entry] : m_controls) {
        if (entry.widget == control)
            return id;
    }
    return kNoId;
}

QRect Dialog::controlGeometry(int id) const
{
    return control(id)->geometry();
}

void Dialog::setControlGeometry(int id, const QRect& pixels)
{
    control(id)->setGeometry(pixels);
}

void Dialog::setVisible(int id, bool visible)
{
    control(id)->setHidden(!visible);
}

bool Dialog::isVisible(int id) const
{
    // Tells whether the control itself was hidden, so the answer is also right before the window
    // is shown.
    return !control(id)->isHidden();
}

void Dialog::setEnabled(int id, bool enabled)
{
    control(id)->setEnabled(enabled);
}

bool Dialog::isEnabled(int id) const
{
    return control(id)->isEnabled();
}

void Dialog::setText(int id, std::string_view windows1252)
{
    QWidget* widget = control(id);
    const QString text = toQt(windows1252);
    if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
        // An edit that already shows the text is left alone, as the system leaves it, so that a
        // handler which exchanges the data back on every keystroke keeps the caret and the
        // selection where the user is typing.
        if (edit->text() == text)
            return;
        // validator() returns a const pointer, hence the cast. The text is passed to admit before
        // the edit receives it.
        if (auto* validator = dynamic_cast<const EditValidator*>(edit->validator()))
            const_cast<EditValidator*>(validator)->admit(text);
        // Outside UpdateData this runs the dialog's TextChanged handler, as typing does.
        edit->setText(text);
    } else if (auto* combo = dynamic_cast<QComboBox*>(widget)) {
        // A list without an edit field can show only its own items: a text that matches none gives
        // index -1, which clears the selection.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* label = dynamic_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else {
        fault(id, "this kind of control has no text");
    }
}

// Gives the text as UTF-8, without the conversion by fromQt that text applies. A control that is
// not an edit gives an empty string instead of a fault.
std::string Dialog::typedText(int id) const
{
    auto* edit = dynamic_cast<const QLineEdit*>(control(id));
    return edit ? edit->text().toStdString() : std::string();
}

std::string Dialog::text(int id) const
{
    const QWidget* widget = control(id);
    if (auto* edit = dynamic_cast<const QLineEdit*>(widget))
        return fromQt(edit->text());
    if (auto* combo = dynamic_cast<const QComboBox*>(widget))
        return fromQt(combo->currentText());
    if (auto* button = dynamic_cast<const QAbstractButton*>(widget))
        return fromQt(button->text());
    if (auto* label = dynamic_cast<const QLabel*>(widget))
        return fromQt(label->text());
    if (auto* group = dynamic_cast<const QGroupBox*>(widget))
        return fromQt(group->title());
    fault(id, "this kind of control has no text");
}

void Dialog::setTextLimit(int id, int maxLength)
{
    auto* validator = dynamic_cast<const EditValidator*>(widgetAs<QLineEdit>(id).validator());
    if (!validator)
        fault(id, "the edit has no validator of the dialog's own");
    // The limit goes to the validator and not to QLineEdit::setMaxLength, which would cut a longer
    // text already shown.
    const_cast<EditValidator*>(validator)->setLimit(maxLength);
}

void Dialog::setChecked(int id, bool checked)
{
    auto& button = widgetAs<QAbstractButton>(id);
    QButtonGroup* group = button.group();
    // An exclusive group keeps one button checked; the programs may uncheck them all.
    if (group)
        group->setExclusive(false);
    // While the group is not exclusive, checking this button does not uncheck the others, so a
    // caller that moves the mark must also uncheck the old button.
    button.setChecked(checked);
    if (group)
        group->setExclusive(true);
}

bool Dialog::isChecked(int id) const
{
    return widgetAs<QAbstractButton>(id).isChecked();
}

void Dialog::setFocus(int id)
{
    control(id)->setFocus();
}

int Dialog::focusedControl() const
{
    if (!m_window)
        return kNoId;
    // The window remembers its focus widget even while it is inactive. The climb turns an inner
    // widget of a control into the control's own id.
    for (const QWidget* widget = m_window->focusWidget(); widget && widget != m_surface; widget = widget->parentWidget()) {
        if (const int id = controlId(widget); id != kNoId)
            return id;
    }
    return kNoId;
}

void Dialog::addComboItem(int id, std::string_view windows1252)
{
    // The template row's Sort style decides how the item is placed, so callers should not assume
    // that it lands at the end.
    ControlFactory::addComboItem(widgetAs<QComboBox>(id), toQt(windows1252), find(id).row->style & style::Sort);
}

void Dialog::clearComboItems(int id)
{
    widgetAs<QComboBox>(id).clear();
}

int Dialog::comboCount(int id) const
{
    return widgetAs<QComboBox>(id).count();
}

std::string Dialog::comboItem(int id, int index) const
{
    return fromQt(widgetAs<QComboBox>(id).itemText(index));
}

// An index of -1 clears the selection, and comboSelection returns -1 for that state.
void Dialog::setComboSelection(int id, int index)
{
    widgetAs<QComboBox>(id).setCurrentIndex(index);
}

int Dialog::comboSelection(int id) const
{
    return widgetAs<QComboBox>(id).currentIndex();
}

// A position outside the new range is moved to its nearest end, which runs the SliderMoved
// handler.
void Dialog::setSliderRange(int id, int minimum, int maximum)
{
    widgetAs<QSlider>(id).setRange(minimum, maximum);
}

// Unlike setCurrentTab, this is not silenced: a changed position runs the SliderMoved handler.
void Dialog::setSliderPosition(int id, int position)
{
    widgetAs<QSlider>(id).setValue(position);
}

int Dialog::sliderPosition(int id) const
{
    return widgetAs<QSlider>(id).value();
}

void Dialog::setProgressRange(int id, int minimum, int maximum)
{
    widgetAs<QProgressBar>(id).setRange(minimum, maximum);
}

// QProgressBar ignores a value outside its range, so the range has to be set first.
void Dialog::setProgressPosition(int id, int position)
{
    auto& bar = widgetAs<QProgressBar>(id);
    bar.setValue(position);
    // Paints at once, so the bar also moves during long work that does not return to the event
    // loop.
    bar.repaint();
}

int Dialog::progressPosition(int id) const
{
    return widgetAs<QProgressBar>(id).value();
}

void Dialog::insertTab(int id, int index, std::string_view windows1252)
{
    auto& tabs = widgetAs<QTabBar>(id);
    // The first tab inserted becomes current and would emit currentChanged; the blocker keeps the
    // TabChanged handler from running while the strip is filled.
    const QSignalBlocker quiet(tabs);
    tabs.insertTab(index, toQt(windows1252));
}

int Dialog::tabCount(int id) const
{
    return widgetAs<QTabBar>(id).count();
}

void Dialog::setCurrentTab(int id, int index)
{
    auto& tabs = widgetAs<QTabBar>(id);
    // A tab chosen by the program does not run the TabChanged handler, so a caller that needs its
    // effect must bring it about itself.
    const QSignalBlocker quiet(tabs);
    tabs.setCurrentIndex(index);
}

int Dialog::currentTab(int id) const
{
    return widgetAs<QTabBar>(id).currentIndex();
}

void Dialog::setBitmap(int id, int bitmapResource)
{
    const QPixmap bitmap = QPixmap::fromImage(Resources::bitmap(bitmapResource));
    QWidget* widget = control(id);
    if (auto* button = dynamic_cast<BitmapButton*>(widget)) {
        button->setBitmap(bitmap);
    } else if (auto* picture = dynamic_cast<QLabel*>(widget); picture && find(id).row->kind == ControlKind::Picture) {
        picture->setPixmap(bitmap);
        // A picture takes the bitmap's size in place of the template's, whereas a bitmap button
        // keeps its size and centres the bitmap.
        picture->resize(bitmap.size());
    } else {
        fault(id, "only pictures and bitmap buttons show bitmaps");
    }
}

// The window as a whole.

DialogWindow& Dialog::requireWindow() const
{
    if (!m_window)
        throw std::logic_error("dialog " + std::to_string(m_template.id) + " has no window");
    return *m_window;
}

// Changes the present window only: the next build sets the template's caption again.
void Dialog::setCaption(std::string_view windows1252)
{
    requireWindow().setWindowTitle(toQt(windows1252));
}

std::string Dialog::caption() const
{
    return fromQt(requireWindow().windowTitle());
}

void Dialog::setIcon(int iconResource)
{
    const QIcon icon = Resources::icon(iconResource);
    requireWindow().setWindowIcon(icon);
    // m_systemMenu is set once something has been appended to the menu; until then only the window
    // takes the icon.
    if (m_systemMenu)
        m_systemMenu->menuAction()->setIcon(icon);
}

void Dialog::invalidate()
{
    if (m_surface)
        m_surface->update();
}

void Dialog::appendSystemMenuSeparator()
{
    m_systemMenu = requireWindow().systemMenu();
    m_systemMenu->addSeparator();
}

// Every added entry sends the same SysCommand event for the dialog as a whole, and the handler
// tells them apart by args.value.
void Dialog::appendSystemMenuEntry(int command, std::string_view windows1252)
{
    m_systemMenu = requireWindow().systemMenu();
    QAction* entry = m_systemMenu->addAction(toQt(windows1252));
    QObject::connect(entry, &QAction::triggered, m_systemMenu, [this, command] {
        EventArgs args;
        args.value = command;
        dispatch(Event::SysCommand, kNoId, args);
    });
}

} // namespace ui
