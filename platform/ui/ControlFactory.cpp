/*
 * Makes the widgets of a dialog from its template rows. createDefault returns a bare widget for a
 * kind; configure takes that widget, or a program's subclass already put in its place, sets its
 * geometry, hands it to the helper for its kind and ends with focus, enabled and hidden state. The
 * class is checked at run time by as() before a helper touches it. No state is kept between calls,
 * so all results live in the widgets.
 */
#include "platform/ui/ControlFactory.h"

#include "platform/ui/BitmapButton.h"
#include "platform/ui/EditValidator.h"
#include "platform/ui/OwnerDrawButton.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TabStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

// Checked cast from the widget to the class its kind needs. A mismatch throws with the dialog and
// control ids in the text, so a wrongly subclassed row can be found from the message alone.
template <class W>
W& as(QWidget& widget, const ControlTemplate& row, int dialogId, const char* needed)
{
    auto* typed = dynamic_cast<W*>(&widget);
    if (!typed)
        throw std::logic_error("dialog " + std::to_string(dialogId) + ", control " + std::to_string(row.id)
            + ": its widget class is not a " + needed);
    return *typed;
}

// True when at least one bit of flag is set in the row's style.
bool has(const ControlTemplate& row, unsigned flag)
{
    return (row.style & flag) != 0;
}

// Clicks reach the dialog's surface through controls that do not ask for the mouse, as they did.
void letMouseThrough(QWidget& widget)
{
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

void configureButton(QAbstractButton& button, const ControlTemplate& row)
{
    button.setText(toQt(row.text));
    // Check boxes and radio buttons come through here too; they are not QPushButtons and skip this
    // step.
    if (auto* push = dynamic_cast<QPushButton*>(&button)) {
        // The dialog presses its default button itself, so that Enter follows the template.
        push->setAutoDefault(false);
        push->setDefault(false);
    }
}

void configureEdit(QLineEdit& edit, const ControlTemplate& row)
{
    edit.setFrame(has(row, style::Border));
    edit.setReadOnly(has(row, style::ReadOnly));
    edit.setValidator(new EditValidator(&edit, row.textLimit, has(row, style::UpperCase)));
}

// Whether the user may type into the combo's field or only choose one of its items.
enum class ComboField { Typed, ChosenFromList };

void configureCombo(QComboBox& combo, const ControlTemplate& row, ComboField field)
{
    const bool editable = field == ComboField::Typed;
    combo.setEditable(editable);
    // The order counts: setEditable(true) creates the line edit together with its completer, so
    // the completer can only be taken away afterwards. Without NoInsert, Enter would add the typed
    // text to the items.
    if (editable) {
        combo.setInsertPolicy(QComboBox::NoInsert);
        combo.setCompleter(nullptr);
    }
    for (const std::string_view item : row.items)
        ControlFactory::addComboItem(combo, toQt(item), has(row, style::Sort));
    // The template's height is that of the dropped list; the closed box is as high as its font needs.
    QRect place = ControlFactory::pixels(row.rect);
    // With a row 100 pixels high and a size hint of 22 the box becomes 22 high; a row of 18 stays
    // at 18. This replaces the geometry that configure set from the whole row.
    place.setHeight(std::min(place.height(), combo.sizeHint().height()));
    combo.setGeometry(place);
}

void configureList(QAbstractItemView& list, const ControlTemplate& row)
{
    list.setFrameShape(has(row, style::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
    // Makes a tree view look like a flat table: no expand marks, and the focus frame spans the
    // whole row. Uniform heights let Qt measure one row instead of all, so rows must not differ in
    // height. Other item views skip this.
    if (auto* tree = dynamic_cast<QTreeView*>(&list)) {
        tree->setRootIsDecorated(false);
        tree->setItemsExpandable(false);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
    }
}

void configureSlider(QSlider& slider)
{
    slider.setOrientation(Qt::Vertical);
    slider.setTickPosition(QSlider::NoTicks);
    // Position 0 is at the top, and Up and the wheel turned away move the thumb up.
    slider.setInvertedAppearance(true);
    slider.setInvertedControls(true);
    // With the inverted appearance, value 25 sits a quarter of the way down from the top.
    slider.setRange(0, 100);
}

void configurePicture(QLabel& picture, const ControlTemplate& row)
{
    const QPixmap bitmap = QPixmap::fromImage(Resources::bitmap(row.bitmap));
    picture.setPixmap(bitmap);
    // The bitmap's own size replaces the template's width and height; only the position set by
    // configure remains.
    picture.resize(bitmap.size());
    letMouseThrough(picture);
}

void configureLabel(QLabel& label, const ControlTemplate& row)
{
    // Plain text keeps Qt from reading markup into a text that contains something like a tag.
    label.setTextFormat(Qt::PlainText);
    label.setText(toQt(row.text));
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!has(row, style::Notify))
        letMouseThrough(label);
}

// Widgets that refuse focus, such as labels and group boxes, are left alone. The others are
// reached with Tab only when the row has TabStop; without it a click still focuses them. Neither
// policy lets the mouse wheel take the focus, which Qt's combo boxes allow by default.
void configureFocus(QWidget& widget, const ControlTemplate& row)
{
    if (widget.focusPolicy() == Qt::NoFocus)
        return;
    widget.setFocusPolicy(has(row, style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

// The widget comes back without a parent, so the caller owns it until it is given one, which must
// happen before configure.
QWidget* ControlFactory::createDefault(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return new QPushButton;
    case ControlKind::OwnerDrawButton:
        return new OwnerDrawButton;
    case ControlKind::BitmapButton:
        return new BitmapButton;
    case ControlKind::Edit:
        return new QLineEdit;
    case ControlKind::CheckBox:
        return new QCheckBox;
    case ControlKind::RadioButton:
        return new QRadioButton;
    case ControlKind::GroupBox:
        return new QGroupBox;
    case ControlKind::StaticText:
    case ControlKind::Picture:
        return new QLabel;
    case ControlKind::DropDownCombo:
    case ControlKind::DropDownListCombo:
        return new QComboBox;
    case ControlKind::ListView: {
        auto* list = new QTreeWidget;
        // QTreeWidget starts with one column; the list has to start with none, so that the first
        // column added is column 0.
        list->setColumnCount(0);
        return list;
    }
    case ControlKind::TabStrip:
        return new TabStrip;
    case ControlKind::VerticalSlider:
        return new QSlider;
    case ControlKind::ProgressBar:
        return new QProgressBar;
    }
    throw std::logic_error("unknown control kind");
}

// The geometry comes first because the combo and picture helpers then correct it. Focus, enabled
// and hidden state come last and apply to all kinds alike.
void ControlFactory::configure(QWidget& widget, const ControlTemplate& row, int dialogId)
{
    widget.setGeometry(pixels(row.rect));
    switch (row.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        configureButton(as<QPushButton>(widget, row, dialogId, "QPushButton"), row);
        break;
    case ControlKind::OwnerDrawButton:
        configureButton(as<OwnerDrawButton>(widget, row, dialogId, "ui::OwnerDrawButton"), row);
        break;
    case ControlKind::BitmapButton:
        configureButton(as<BitmapButton>(widget, row, dialogId, "ui::BitmapButton"), row);
        break;
    case ControlKind::CheckBox:
        configureButton(as<QCheckBox>(widget, row, dialogId, "QCheckBox"), row);
        break;
    case ControlKind::RadioButton: {
        auto& radio = as<QRadioButton>(widget, row, dialogId, "QRadioButton");
        configureButton(radio, row);
        // Qt would otherwise treat all radio buttons under one parent as a single group, and would
        // refuse to uncheck the checked one. DataExchange::radio sets each button of a group
        // itself and needs to be able to leave none checked.
        radio.setAutoExclusive(false);
        break;
    }
    case ControlKind::Edit:
        configureEdit(as<QLineEdit>(widget, row, dialogId, "QLineEdit"), row);
        break;
    case ControlKind::GroupBox: {
        auto& group = as<QGroupBox>(widget, row, dialogId, "QGroupBox");
        group.setTitle(toQt(row.text));
        // Set before configureFocus runs, which then leaves the box without focus even if the row
        // has TabStop.
        group.setFocusPolicy(Qt::NoFocus);
        letMouseThrough(group);
        // Puts the box beneath its sibling widgets, so it does not cover the controls it frames.
        group.lower();
        break;
    }
    case ControlKind::StaticText:
        configureLabel(as<QLabel>(widget, row, dialogId, "QLabel"), row);
        break;
    case ControlKind::Picture:
        configurePicture(as<QLabel>(widget, row, dialogId, "QLabel"), row);
        break;
    case ControlKind::DropDownCombo:
        configureCombo(as<QComboBox>(widget, row, dialogId, "QComboBox"), row, ComboField::Typed);
        break;
    case ControlKind::DropDownListCombo:
        configureCombo(as<QComboBox>(widget, row, dialogId, "QComboBox"), row, ComboField::ChosenFromList);
        break;
    case ControlKind::ListView:
        configureList(as<QAbstractItemView>(widget, row, dialogId, "QAbstractItemView"), row);
        break;
    case ControlKind::TabStrip: {
        auto& tabs = as<QTabBar>(widget, row, dialogId, "QTabBar");
        tabs.setExpanding(false);
        break;
    }
    case ControlKind::VerticalSlider:
        configureSlider(as<QSlider>(widget, row, dialogId, "QSlider"));
        break;
    case ControlKind::ProgressBar: {
        auto& bar = as<QProgressBar>(widget, row, dialogId, "QProgressBar");
        bar.setTextVisible(false);
        bar.setRange(0, 100);
        bar.setValue(0);
        break;
    }
    }
    configureFocus(widget, row);
    widget.setEnabled(!has(row, style::Disabled));
    // Also called with false, because a child added to a window that is already visible stays
    // hidden until it is shown explicitly.
    widget.setHidden(has(row, style::Hidden));
}

// Position and size are converted separately, not the far edges, so rows of equal size get equal
// pixel sizes wherever they stand.
QRect ControlFactory::pixels(const DialogUnitRect& rect)
{
    return { toPixelsX(rect.x), toPixelsY(rect.y), toPixelsX(rect.width), toPixelsY(rect.height) };
}

// Appends the item, or with sorted places it by a comparison that ignores case. The sorted search
// expects the items already there to be in that order.
void ControlFactory::addComboItem(QComboBox& combo, const QString& item, bool sorted)
{
    int index = combo.count();
    if (sorted) {
        index = 0;
        // Passes equal items too, so a new one lands after them: "Beta" added to "alpha", "beta",
        // "gamma" goes to index 2.
        while (index < combo.count() && QString::compare(combo.itemText(index), item, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    // Qt selects the first item put into an empty combo; the programs expect no selection until
    // they make one, and the field to keep what it holds.
    const int selected = combo.currentIndex();
    const QString field = combo.currentText();
    combo.insertItem(index, item);
    // An existing selection needs no repair, since Qt keeps it on the same item even when one is
    // inserted above it. Setting -1 empties an editable field, so the saved text is put back
    // afterwards.
    if (selected < 0) {
        combo.setCurrentIndex(-1);
        if (combo.isEditable())
            combo.setEditText(field);
    }
}

} // namespace ui
