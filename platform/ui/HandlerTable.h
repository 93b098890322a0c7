#pragma once
// Handler tables: a dialog class declares once which member function handles which event of which
// control, or of its own surface, by overriding Dialog::handlerTable with rows made by the on...
// functions below. Dialog checks every row against the template when it builds the window (the
// control exists and is of a kind that sends the event; no event is bound twice) and fails loudly
// there.
//
//     const ui::HandlerTable& CLanguageDlg::handlerTable() const
//     {
//         static const ui::HandlerTable table = {
//             ui::onClicked(1013, &CLanguageDlg::OnFrench),
//             ui::onRButtonDown(&CLanguageDlg::OnRButtonDown),
//         };
//         return table;
//     }
//
// A click on a button without a row runs OnOK for id 1 (IDOK) and OnCancel for id 2 (IDCANCEL); a
// row for those ids replaces that, for the button, Enter and Escape alike.

#include "platform/ui/DialogTemplate.h"

#include <QPoint>
#include <functional>
#include <vector>

class QPainter;

namespace ui {

class Dialog;
struct Notification;
struct ControlColours;

enum class Event {
    Clicked, // buttons, check boxes, radio buttons
    TextChanged, // edits, after every change of their text except those the data exchange makes
    TabChanged, // tab strips, when the user selects another tab
    SliderMoved, // sliders, whenever their position changes (dragging, keys, wheel or code)
    Notify, // any control that calls Dialog::notify
    LButtonDown, // the dialog's surface: the point in client pixels
    RButtonDown,
    MouseWheel, // the dialog's surface and every child that lets the wheel through: the delta
    Paint, // the dialog's surface, after its background is painted
    SysCommand, // an entry of the system menu: the command
    CtlColor, // a control asks for its colours before painting (owner-drawn buttons do)
};

struct EventArgs {
    QPoint point;
    int value = 0;
    Notification* notification = nullptr;
    QPainter* painter = nullptr;
    ControlColours* colours = nullptr;
};

struct HandlerRow {
    Event event;
    int id = kNoId; // the control; kNoId for the events of the dialog itself
    int code = 0; // Notify rows: the notification code
    std::function<void(Dialog&, EventArgs&)> call;
};

using HandlerTable = std::vector<HandlerRow>;

namespace detail {
template <class D>
HandlerRow controlRow(Event event, int id, void (D::*handler)())
{
    return { event, id, 0, [handler](Dialog& dialog, EventArgs&) { (static_cast<D&>(dialog).*handler)(); } };
}
template <class D>
HandlerRow pointRow(Event event, void (D::*handler)(QPoint))
{
    return { event, kNoId, 0, [handler](Dialog& dialog, EventArgs& args) { (static_cast<D&>(dialog).*handler)(args.point); } };
}
template <class D>
HandlerRow valueRow(Event event, void (D::*handler)(int))
{
    return { event, kNoId, 0, [handler](Dialog& dialog, EventArgs& args) { (static_cast<D&>(dialog).*handler)(args.value); } };
}
} // namespace detail

template <class D>
HandlerRow onClicked(int id, void (D::*handler)()) { return detail::controlRow(Event::Clicked, id, handler); }

template <class D>
HandlerRow onTextChanged(int id, void (D::*handler)()) { return detail::controlRow(Event::TextChanged, id, handler); }

template <class D>
HandlerRow onTabChanged(int id, void (D::*handler)()) { return detail::controlRow(Event::TabChanged, id, handler); }

template <class D>
HandlerRow onSliderMoved(int id, void (D::*handler)()) { return detail::controlRow(Event::SliderMoved, id, handler); }

template <class D>
HandlerRow onNotify(int id, int code, void (D::*handler)(Notification&))
{
    return { Event::Notify, id, code,
        [handler](Dialog& dialog, EventArgs& args) { (static_cast<D&>(dialog).*handler)(*args.notification); } };
}

template <class D>
HandlerRow onLButtonDown(void (D::*handler)(QPoint)) { return detail::pointRow(Event::LButtonDown, handler); }

template <class D>
HandlerRow onRButtonDown(void (D::*handler)(QPoint)) { return detail::pointRow(Event::RButtonDown, handler); }

template <class D>
HandlerRow onMouseWheel(void (D::*handler)(int delta)) { return detail::valueRow(Event::MouseWheel, handler); }

template <class D>
HandlerRow onSysCommand(void (D::*handler)(int command)) { return detail::valueRow(Event::SysCommand, handler); }

// The low four bits of a system command are the system's own; a SysCommand handler compares what
// remains with the entries it appended.
constexpr int sysCommandId(int command) { return command & 0xFFF0; }

template <class D>
HandlerRow onPaint(void (D::*handler)(QPainter&))
{
    return { Event::Paint, kNoId, 0,
        [handler](Dialog& dialog, EventArgs& args) { (static_cast<D&>(dialog).*handler)(*args.painter); } };
}

// The handler gets the colours prefilled with the application's dialog colours and the id of the
// control that asks.
template <class D>
HandlerRow onCtlColor(void (D::*handler)(ControlColours&, int controlId))
{
    return { Event::CtlColor, kNoId, 0,
        [handler](Dialog& dialog, EventArgs& args) { (static_cast<D&>(dialog).*handler)(*args.colours, args.value); } };
}

} // namespace ui
