/*
 * Defines the dialog that the ui tests open and the recording code behind it. The template gives
 * the controls, DoDataExchange ties some of them to members, and handlerTable routes events to
 * handlers. Most handlers add a line to log, and those that receive an argument also keep it in a
 * member, so a test acts on a control and then reads what arrived. UiTest registers the bitmaps
 * before a test makes its dialog, because the template refers to one by id.
 */
#include "TestDialog.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/ControlColours.h"
#include "platform/ui/Resources.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

using namespace ui;

namespace {

// A radio group runs from a button with style::Group up to the next one: First, Second and Third
// are positions 0 to 2, and OtherFirst starts again at 0. Moving a button or dropping a flag
// changes what the radio exchange yields. The values after the style are the text limit, the
// bitmap id and the combo entries, so a control that needs a later one fills the earlier ones with
// 0.
const DialogTemplate kTemplate {
    500,
    "Essai des contrôles"_w1252,
    320,
    230,
    dialogStyle::Caption | dialogStyle::SystemMenu,
    {
        { IDOK, ControlKind::PushButton, { 200, 208, 50, 14 }, "OK"_w1252, style::TabStop },
        { IDCANCEL, ControlKind::PushButton, { 260, 208, 50, 14 }, "Annuler"_w1252, style::TabStop },
        { id::Default, ControlKind::DefaultPushButton, { 140, 208, 50, 14 }, "&Défaut"_w1252, style::TabStop },
        { id::NotifyingLabel, ControlKind::StaticText, { 7, 9, 60, 8 }, "Titre de l'épreuve"_w1252, style::Notify },
        { id::Title, ControlKind::Edit, { 70, 7, 90, 14 }, {}, style::Border | style::TabStop | style::AutoHScroll },
        { id::PlainLabel, ControlKind::StaticText, { 2, 27, 68, 8 }, "Nombre de questions"_w1252 },
        { id::Count, ControlKind::Edit, { 70, 25, 40, 14 }, {}, style::Border | style::TabStop },
        { id::ReadOnly, ControlKind::Edit, { 120, 25, 60, 14 }, {}, style::Border | style::ReadOnly | style::TabStop },
        { id::Capitals, ControlKind::Edit, { 190, 25, 60, 14 }, {}, style::Border | style::UpperCase | style::TabStop, 5 },
        { id::Option, ControlKind::CheckBox, { 7, 45, 200, 10 }, "Copies individualisées (fichier d'étudiants requis)"_w1252, style::TabStop },
        { id::First, ControlKind::RadioButton, { 14, 72, 60, 10 }, ".bmp"_w1252, style::Group | style::TabStop },
        { id::Second, ControlKind::RadioButton, { 14, 84, 60, 10 }, ".jpeg"_w1252 },
        { id::Third, ControlKind::RadioButton, { 14, 96, 60, 10 }, ".tiff"_w1252 },
        { id::OtherFirst, ControlKind::RadioButton, { 90, 72, 60, 10 }, "Chiffres"_w1252, style::Group | style::TabStop },
        { id::OtherSecond, ControlKind::RadioButton, { 90, 84, 60, 10 }, "Cases"_w1252 },
        { id::Frame, ControlKind::GroupBox, { 7, 60, 160, 50 }, "Format de sortie"_w1252 },
        { id::Answers, ControlKind::DropDownCombo, { 180, 60, 48, 30 }, {}, style::Sort | style::TabStop, 0, 0, { "5", "3", "4" } },
        { id::Rounding, ControlKind::DropDownListCombo, { 240, 60, 70, 44 }, {}, style::TabStop | style::VScroll, 0, 0, { "à l'unité"_w1252, "au demi"_w1252 } },
        { id::List, ControlKind::ListView, { 7, 115, 160, 60 }, {}, style::Border | style::TabStop | style::EditLabels },
        { id::Tabs, ControlKind::TabStrip, { 180, 80, 130, 16 }, {}, style::TabStop },
        { id::Slider, ControlKind::VerticalSlider, { 300, 100, 14, 80 }, {}, style::TabStop },
        { id::Progress, ControlKind::ProgressBar, { 7, 182, 160, 9 } },
        { id::Logo, ControlKind::Picture, { 180, 100, 43, 39 }, {}, style::None, 0, kLogoBitmap },
        { id::Picture, ControlKind::BitmapButton, { 230, 100, 52, 21 }, "&Quitter"_w1252, style::TabStop },
        { id::Painted, ControlKind::OwnerDrawButton, { 230, 130, 64, 17 }, "Sauvegarder"_w1252, style::TabStop },
        { kNoId, ControlKind::StaticText, { 180, 160, 110, 8 }, "Numéro d'étudiant"_w1252 },
    },
};

} // namespace

void registerTestBitmaps()
{
    // Each bitmap is one solid colour, so a single pixel is enough to tell whether it was drawn
    // and which one it is.
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 255));
    Resources::addBitmap(kLogoBitmap, logo);
    QImage cross(40, 20, QImage::Format_RGB32);
    cross.fill(QColor(255, 0, 0));
    Resources::addBitmap(kButtonBitmap, cross);
}

// Sees a notification before the dialog's handler does. Every code is recorded, but true, meaning
// consumed, is returned only for a label edit that ends with the text "mine". Any other text, and
// a double click, gives false and goes on to the dialog.
bool NotifyingList::reflectNotification(Notification& notification)
{
    reflected.push_back(notification.code);
    return notification.code == notify::EndLabelEdit && notification.text == "mine";
}

// Sends the dialog a made-up notification and does not call the base class, so QTreeWidget's own
// double-click behaviour is left out. The item is fixed at 3, whatever was hit. The column depends
// on the half: in a list 240 pixels wide, x = 120 gives 0 and x = 121 gives 1.
void NotifyingList::mouseDoubleClickEvent(QMouseEvent* event)
{
    Notification notification;
    notification.code = notify::DoubleClick;
    notification.item = 3;
    notification.subItem = event->position().toPoint().x() > width() / 2 ? 1 : 0;
    Dialog::notify(this, notification);
}

// Keeps the colours the painter arrives with, so a test can tell whether the background chosen in
// OnCtlColor reached the drawing. States pile up with each drawing, while the two colours hold
// only the latest one.
void RecordingButton::drawItem(QPainter& painter, const DrawItemState& state)
{
    states.push_back(state);
    background = painter.background().color();
    pen = painter.pen().color();
    painter.fillRect(rect(), painter.background());
}

TestDialog::TestDialog()
    : Dialog(kTemplate)
{
}

void TestDialog::DoDataExchange(DataExchange& dx)
{
    dx.control(id::List, m_list);
    dx.control(id::Painted, m_button);
    dx.text(id::Title, m_strTitle, 10);
    dx.integer(id::Count, m_nCount);
    dx.check(id::Option, m_bOption);
    // Only the first button of the group is named; the starting value 1 stands for Second.
    dx.radio(id::First, m_nChoice);
    // Exchanges the entry's text, whereas the next rule exchanges a position. The difference
    // matters because this combo is sorted: "5" is first in the template but third in the list.
    dx.comboText(id::Answers, m_strAnswers);
    dx.comboIndex(id::Rounding, m_nRounding);
    dx.text(id::ReadOnly, m_strReadOnly);
}

const HandlerTable& TestDialog::handlerTable() const
{
    using D = TestDialog;
    // Built on the first call and shared by all instances. That works because it holds member
    // function pointers and no pointer to a particular dialog.
    static const HandlerTable table = {
        onClicked(id::Picture, &D::OnPicture),
        onClicked(id::Default, &D::OnDefault),
        onClicked(id::Option, &D::OnOption),
        onTextChanged(id::Title, &D::OnTitleChanged),
        onTabChanged(id::Tabs, &D::OnTabChange),
        onSliderMoved(id::Slider, &D::OnSlider),
        onNotify(id::List, notify::DoubleClick, &D::OnListDoubleClick),
        onNotify(id::List, notify::EndLabelEdit, &D::OnEndLabelEdit),
        onLButtonDown(&D::OnLButtonDown),
        onRButtonDown(&D::OnRButtonDown),
        onMouseWheel(&D::OnMouseWheel),
        onPaint(&D::OnPaint),
        onSysCommand(&D::OnSysCommand),
        onCtlColor(&D::OnCtlColor),
    };
    return table;
}

void TestDialog::OnPicture() { log.push_back("picture"); }
void TestDialog::OnDefault() { log.push_back("default"); }
void TestDialog::OnOption() { log.push_back("option"); }
// Reads the control itself, not m_strTitle, so the log shows the text as it is at the moment of
// the event.
void TestDialog::OnTitleChanged() { log.push_back("title " + text(id::Title)); }
void TestDialog::OnTabChange() { log.push_back("tab " + std::to_string(currentTab(id::Tabs))); }
void TestDialog::OnSlider() { log.push_back("slider " + std::to_string(sliderPosition(id::Slider))); }

void TestDialog::OnListDoubleClick(Notification& notification)
{
    lastNotification = notification;
    log.push_back("double click");
}

void TestDialog::OnEndLabelEdit(Notification& notification)
{
    // The copy is taken before the result is set, so lastNotification keeps the notification as it
    // came in. The 7 goes back to the sender through the reference.
    lastNotification = notification;
    notification.result = 7;
    log.push_back("end edit");
}

void TestDialog::OnLButtonDown(QPoint point)
{
    lastPoint = point;
    log.push_back("left");
}

void TestDialog::OnRButtonDown(QPoint point)
{
    // Shares lastPoint with the left button, so the log is needed to tell which press set it.
    lastPoint = point;
    log.push_back("right");
}

void TestDialog::OnMouseWheel(int delta)
{
    lastWheel = delta;
    log.push_back("wheel");
}

void TestDialog::OnPaint(QPainter& painter)
{
    ++paints;
    // Covers pixels 2 to 5 in both directions, a mark that a test can look for on the surface.
    painter.fillRect(QRect(2, 2, 4, 4), Qt::black);
}

void TestDialog::OnSysCommand(int command)
{
    lastCommand = command;
    log.push_back("command " + std::to_string(command));
}

void TestDialog::OnCtlColor(ControlColours& colours, int controlId)
{
    // Every control that asks is noted, but only the owner-drawn button gets another background;
    // the rest keep the colours they came with.
    coloursAsked.push_back(controlId);
    if (controlId == id::Painted)
        colours.background = kButtonFace;
}
