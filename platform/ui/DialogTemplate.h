#pragma once
// A dialog described as data, the way the programs' resources describe it: the dialog's id, caption,
// size and window style, and one row per control with its id, kind, place, French text and style.
// Places and sizes are in dialog units of the programs' original font, whose base units are 6 x 13
// pixels; toPixelsX and toPixelsY turn them into pixels. The table holds no widget and needs no Qt:
// Dialog reads it when it builds the window, resolves every id then, and fails loudly on a missing
// or duplicate one.

#include <string_view>
#include <vector>

namespace ui {

// The id of controls that no code names (most labels, frames and pictures); it may repeat.
inline constexpr int kNoId = -1;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// value * numerator / denominator rounded to the nearest integer, halves away from zero, as the
// system's own mapping of dialog units rounds: 254 units of height are 412.75 pixels, drawn as 413.
constexpr int mulDivRounded(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

constexpr int toPixelsX(int dialogUnits) { return mulDivRounded(dialogUnits, 6, 4); }
constexpr int toPixelsY(int dialogUnits) { return mulDivRounded(dialogUnits, 13, 8); }

enum class ControlKind {
    PushButton,
    DefaultPushButton, // pressed by Enter when the focus is on no other push button
    OwnerDrawButton, // painted by an OwnerDrawButton subclass of the program
    BitmapButton, // shows a bitmap set by Dialog::setBitmap; its text only gives the mnemonic
    Edit,
    CheckBox, // checks and unchecks itself
    RadioButton, // checks itself and unchecks the others of its group
    GroupBox,
    StaticText,
    DropDownCombo, // an editable field over a list
    DropDownListCombo, // a list only
    ListView, // a report: rows and columns under a header
    TabStrip,
    VerticalSlider, // no ticks; its minimum is at the top
    ProgressBar,
    Picture, // shows the bitmap resource of its row at its natural size
};

// Control styles, combined with |.
namespace style {
enum : unsigned {
    None = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    TabStop = 1u << 2, // Tab reaches the control; without it only a click gives it the focus
    Group = 1u << 3, // the first radio button of a group; the group runs over the radio buttons after it
    Border = 1u << 4, // a frame around edits and lists
    AutoHScroll = 1u << 5, // edits scroll sideways while typing (Qt's line edits always do)
    ReadOnly = 1u << 6, // edits
    UpperCase = 1u << 7, // edits turn typed letters into capitals
    Notify = 1u << 8, // static texts receive the mouse (and so show tooltips); others let it through
    Sort = 1u << 9, // combos keep their items sorted
    VScroll = 1u << 10, // combos and lists show a vertical scroll bar when needed (Qt's always do)
    EditLabels = 1u << 11, // lists allow editing their labels (left to the list's own class)
};
// The edit box most templates draw: framed, scrolling sideways, reached by Tab.
inline constexpr unsigned FramedEdit = Border | AutoHScroll | TabStop;
}

struct DialogUnitRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::StaticText;
    DialogUnitRect rect = {};
    std::string_view text = {}; // Windows-1252, the French text
    unsigned style = style::None;
    int textLimit = 0; // edits: the most characters the user can type, 0 for no limit
    int bitmap = 0; // pictures: the bitmap resource shown
    std::vector<std::string_view> items = {}; // combos: the initial items, Windows-1252
};

// Dialog window styles, combined with |.
namespace dialogStyle {
enum : unsigned {
    None = 0,
    Caption = 1u << 0,
    SystemMenu = 1u << 1, // a close box
    ContextHelp = 1u << 2,
    TaskbarButton = 1u << 3, // an application window of its own rather than a transient dialog
};
}

struct DialogTemplate {
    int id = 0;
    std::string_view caption = {}; // Windows-1252
    int width = 0; // dialog units, of the client area
    int height = 0;
    unsigned style = dialogStyle::Caption | dialogStyle::SystemMenu;
    std::vector<ControlTemplate> controls = {};
};

} // namespace ui
