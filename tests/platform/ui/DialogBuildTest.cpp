/*
 * Tests of how a DialogTemplate becomes a window: conversion of dialog units to pixels, the place
 * and size of the built controls, and the checks made while building. TestDialog serves for a
 * correct template, TableDialog for faulty set-ups. open() is where template, handler table and
 * first exchange meet, so an error in one of them comes out there as a std::logic_error describing
 * it, and no window remains. Once a window exists, calls with an unknown id or a control of an
 * unfit kind throw the same type.
 */
#include "UiTest.h"

#include "platform/ui/Resources.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace ui;

namespace {

TEST(DialogUnits, ConvertWithTheBaseUnitsOfTheOriginalFont)
{
    // The values follow a factor of 3/2 across and 13/8 down: 517 gives 775.5, so 776, and
    // 840.125, so 840; -1 gives -1.5 and -1.625, both -2.
    struct Case {
        int dialogUnits, x, y;
    };
    // Rounded to the nearest pixel, halves away from zero: 254 x 13 / 8 = 412.75 gives 413.
    for (const Case c : { Case { 0, 0, 0 }, { 1, 2, 2 }, { 2, 3, 3 }, { 8, 12, 13 }, { 14, 21, 23 }, { 517, 776, 840 },
             { 306, 459, 497 }, { 254, 381, 413 }, { 18, 27, 29 }, { -1, -2, -2 } }) {
        EXPECT_EQ(toPixelsX(c.dialogUnits), c.x) << c.dialogUnits;
        EXPECT_EQ(toPixelsY(c.dialogUnits), c.y) << c.dialogUnits;
    }
}

TEST_F(UiTest, ControlsSitAtTheirTemplatePixelsOnASurfaceOfTheTemplateSize)
{
    TestDialog dialog;
    dialog.open();
    EXPECT_EQ(dialog.surface()->size(), QSize(480, 374));
    EXPECT_EQ(dialog.controlGeometry(id::Title), QRect(105, 11, 135, 23));
    EXPECT_EQ(dialog.controlGeometry(id::Logo).size(), QSize(64, 64)) << "a picture takes its bitmap's size";
    const QRect combo = dialog.controlGeometry(id::Answers);
    EXPECT_EQ(combo.topLeft(), QPoint(270, 98));
    EXPECT_LT(combo.height(), toPixelsY(30)) << "the template's height is that of the dropped list";
    EXPECT_EQ(dialog.caption(), "Essai des contrôles"_w1252);
}

TEST_F(UiTest, SubclassedControlsAreTheProgramsWidgetsWhileTheWindowExists)
{
    TestDialog dialog;
    EXPECT_FALSE(dialog.m_list);
    dialog.open();
    ASSERT_TRUE(dialog.m_list);
    // The holder has its widget from open() until DestroyWindow(); in between get() is the very
    // widget found by id, afterwards the holder is empty and -> throws.
    EXPECT_EQ(dialog.control(id::List), dialog.m_list.get());
    EXPECT_EQ(dialog.controlGeometry(id::List), QRect(11, 187, 240, 98));
    EXPECT_EQ(dialog.control(id::Painted), dialog.m_button.get());
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.m_list);
    EXPECT_THROW(dialog.m_list->clear(), std::logic_error);
    dialog.open();
    EXPECT_TRUE(dialog.m_list) << "every opening builds the window afresh";
}

// A dialog whose template, handler table and exchange a test gives.
class TableDialog : public Dialog {
public:
    // The table is kept in a member because handlerTable() returns a reference to it. Both it and
    // the exchange are set after the Dialog base is constructed, so they serve from open() on, not
    // during the base's construction.
    TableDialog(const DialogTemplate& dialogTemplate, HandlerTable table, std::function<void(DataExchange&)> exchange)
        : Dialog(dialogTemplate)
        , m_table(std::move(table))
        , m_exchange(std::move(exchange))
    {
    }
    void DoDataExchange(DataExchange& dx) override { m_exchange(dx); }
    void OnAny() {}
    ui::Subclass<QPushButton> m_wrongClass;
    int m_nValue = 0;

protected:
    const HandlerTable& handlerTable() const override { return m_table; }

private:
    HandlerTable m_table;
    std::function<void(DataExchange&)> m_exchange;
};

// A valid template with the kinds of control the cases need. style::Group on 1020 starts the radio
// group that 1021 continues, so a radio rule must name 1020.
const DialogTemplate kSmall {
    600,
    "Petit",
    100,
    60,
    dialogStyle::Caption,
    {
        { IDOK, ControlKind::PushButton, { 5, 40, 40, 14 }, "OK" },
        { 1001, ControlKind::Edit, { 5, 5, 40, 14 } },
        { 1020, ControlKind::RadioButton, { 5, 22, 30, 10 }, "a", style::Group },
        { 1021, ControlKind::RadioButton, { 40, 22, 30, 10 }, "b" },
        { 1061, ControlKind::VerticalSlider, { 80, 5, 14, 40 } },
    },
};

TEST_F(UiTest, AWrongTableFailsWhenTheWindowIsBuilt)
{
    using D = TableDialog;
    // Each case spoils one thing, the template, the table or the exchange, and gives a part of the
    // text the error must contain.
    struct Case {
        const char* problem;
        std::function<void(DialogTemplate&)> changeTemplate;
        HandlerTable table;
        std::function<void(D&, DataExchange&)> exchange;
        std::string expected;
    };
    const auto none = [](D&, DataExchange&) {};
    const auto same = [](DialogTemplate&) {};
    const std::vector<Case> cases = {
        { "duplicate id", [](DialogTemplate& t) { t.controls.push_back({ 1001, ControlKind::Edit }); }, {}, none,
            "dialog 600, control 1001: its id is in the template twice" },
        { "handler of a missing control", same, { onClicked(4242, &D::OnAny) }, none, "control 4242: no such control" },
        { "exchange with a missing control", same, {}, [](D& d, DataExchange& dx) { dx.integer(4243, d.m_nValue); },
            "control 4243: no such control" },
        { "event the kind does not send", same, { onTextChanged(IDOK, &D::OnAny) }, none, "control 1: the handler table binds an event" },
        { "event bound twice", same, { onClicked(IDOK, &D::OnAny), onClicked(IDOK, &D::OnAny) }, none, "the same event twice" },
        { "rule that does not fit", same, {}, [](D& d, DataExchange& dx) { dx.integer(1061, d.m_nValue); }, "control 1061: the data exchange" },
        { "radio rule off the group's start", same, {}, [](D& d, DataExchange& dx) { dx.radio(1021, d.m_nValue); }, "control 1021" },
        { "subclass of the wrong class", same, {}, [](D& d, DataExchange& dx) { dx.control(1001, d.m_wrongClass); }, "not a QLineEdit" },
        { "picture of a missing bitmap",
            [](DialogTemplate& t) { t.controls.push_back({ kNoId, ControlKind::Picture, { 0, 0, 10, 10 }, {}, style::None, 0, 77 }); }, {}, none,
            "bitmap resource 77 is missing" },
    };
    for (const Case& c : cases) {
        // A copy, so a change made by one case does not reach the next.
        DialogTemplate broken = kSmall;
        c.changeTemplate(broken);
        // The exchange needs the dialog that is being constructed with it, so it reads this
        // pointer through a reference; it is filled before open(), which runs the exchange.
        D* self = nullptr;
        D dialog(broken, c.table, [&self, &c](DataExchange& dx) { c.exchange(*self, dx); });
        self = &dialog;
        try {
            dialog.open();
            ADD_FAILURE() << c.problem << ": no failure";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << c.problem << ": " << error.what();
        }
        // A failed open() must not leave a half-built window behind.
        EXPECT_FALSE(dialog.hasWindow()) << c.problem;
    }
}

TEST_F(UiTest, ControlsOutsideTheTemplateOrOfAnotherKindFailLoudly)
{
    TestDialog dialog;
    EXPECT_THROW(dialog.setText(9999, "x"), std::logic_error) << "no window yet";
    dialog.open();
    EXPECT_THROW(dialog.control(9999), std::logic_error);
    // The id exists but its control is an edit, which has no slider position.
    EXPECT_THROW(dialog.setSliderPosition(id::Title, 3), std::logic_error);
    EXPECT_THROW(dialog.setText(id::Slider, "x"), std::logic_error);
    EXPECT_THROW(dialog.setBitmap(id::Title, kLogoBitmap), std::logic_error);
}

} // namespace
