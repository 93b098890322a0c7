#pragma once
// A dialog that holds a control of every kind, binds one member with every exchange rule and
// handles every kind of event, logging what its handlers saw. Its list and its owner-drawn button
// are subclassed with the widget classes below, as the programs subclass theirs.

#include "platform/ui/Dialog.h"
#include "platform/ui/OwnerDrawButton.h"

#include <QColor>
#include <QTreeWidget>
#include <string>
#include <vector>

namespace id {
enum : int {
    Title = 1001, // edit, exchanged with a limit of 10
    Count = 1002, // edit, integer
    ReadOnly = 1003,
    Capitals = 1004, // upper-case edit, template limit 5
    Option = 1010,
    First = 1020, // radio group 1020 to 1022
    Second = 1021,
    Third = 1022,
    OtherFirst = 1023, // radio group 1023 to 1024
    OtherSecond = 1024,
    Frame = 1030,
    NotifyingLabel = 1031,
    PlainLabel = 1032,
    Answers = 1040, // sorted drop-down combo with "5", "3", "4"
    Rounding = 1041, // drop-down list combo
    List = 1050,
    Tabs = 1060,
    Slider = 1061,
    Progress = 1062,
    Logo = 1063,
    Picture = 1070, // bitmap button
    Painted = 1071, // owner-drawn button
    Default = 1072,
};
}

inline constexpr int kLogoBitmap = 900;
inline constexpr int kButtonBitmap = 901;

// Registers the two bitmaps the template shows.
void registerTestBitmaps();

// A list that reports double clicks to its dialog and keeps the end of label edits for itself,
// consuming those whose text is "mine".
class NotifyingList : public QTreeWidget, public ui::NotificationTarget {
public:
    bool reflectNotification(ui::Notification& notification) override;
    std::vector<int> reflected;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class RecordingButton : public ui::OwnerDrawButton {
public:
    std::vector<ui::DrawItemState> states;
    QColor background;
    QColor pen;

protected:
    void drawItem(QPainter& painter, const ui::DrawItemState& state) override;
};

class TestDialog : public ui::Dialog {
public:
    TestDialog();

    std::string m_strTitle = "Aucun";
    int m_nCount = 100;
    std::string m_strReadOnly = "lecture";
    int m_bOption = 0;
    int m_nChoice = 1;
    std::string m_strAnswers = "5";
    int m_nRounding = -1;
    ui::Subclass<NotifyingList> m_list;
    ui::Subclass<RecordingButton> m_button;

    std::vector<std::string> log;
    QPoint lastPoint;
    int lastWheel = 0;
    int paints = 0;
    int lastCommand = 0;
    ui::Notification lastNotification;
    std::vector<int> coloursAsked;

    void DoDataExchange(ui::DataExchange& dx) override;

protected:
    const ui::HandlerTable& handlerTable() const override;

private:
    void OnPicture();
    void OnDefault();
    void OnOption();
    void OnTitleChanged();
    void OnTabChange();
    void OnSlider();
    void OnListDoubleClick(ui::Notification& notification);
    void OnEndLabelEdit(ui::Notification& notification);
    void OnLButtonDown(QPoint point);
    void OnRButtonDown(QPoint point);
    void OnMouseWheel(int delta);
    void OnPaint(QPainter& painter);
    void OnSysCommand(int command);
    void OnCtlColor(ui::ControlColours& colours, int controlId);
};

inline const QColor kButtonFace(212, 208, 200);
