/*
 * Runs dialogs and the standard message box modally and checks how they end. DoModal and
 * messageBox return only once their window is closed, so each test first hands whenModalShown a
 * callback that acts on the window while the call is running. Nested dialogs are driven by
 * registering the next callback from inside the current one. One test uses open() instead and
 * looks at endResult, with no modal call at all.
 */
#include "UiTest.h"

#include "platform/ui/MessageBoxService.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace ui;

namespace {

// Neither button is a DefaultPushButton, and the tests rely on that: Enter has to fall back to
// IDOK. Only 1013 carries style::Group, so 1014 belongs to the same radio group.
const DialogTemplate kChoice {
    136,
    "Language selection",
    186,
    79,
    dialogStyle::Caption | dialogStyle::SystemMenu,
    {
        { IDOK, ControlKind::PushButton, { 129, 58, 50, 14 }, "OK", style::TabStop },
        { IDCANCEL, ControlKind::PushButton, { 7, 58, 50, 14 }, "Cancel", style::TabStop },
        { 1013, ControlKind::RadioButton, { 19, 39, 43, 10 }, "Français"_w1252, style::Group | style::TabStop },
        { 1014, ControlKind::RadioButton, { 75, 39, 39, 10 }, "English" },
    },
};

class ChoiceDialog : public Dialog {
public:
    ChoiceDialog()
        : Dialog(kChoice)
    {
    }
    // The member receives the position in the group, not the control id: 1013 gives 0 and 1014
    // gives 1.
    void DoDataExchange(DataExchange& dx) override { dx.radio(1013, m_nChoice); }
    int m_nChoice = 0;
};

// Runs the choice dialog from its own initialisation, before it is shown, as a main dialog that
// asks for the language first does.
class OuterDialog : public TestDialog {
public:
    bool OnInitDialog() override
    {
        TestDialog::OnInitDialog();
        m_nInnerResult = m_inner.DoModal();
        // Read after the inner dialog has returned but still inside initialisation, so it tells
        // whether the outer window was kept back all that time.
        m_bOuterHiddenMeanwhile = !window()->isVisible();
        return true;
    }
    ChoiceDialog m_inner;
    int m_nInnerResult = 0;
    bool m_bOuterHiddenMeanwhile = false;
};

TEST_F(UiTest, AModalDialogRunsInsideAnotherOnesInitialisation)
{
    OuterDialog outer;
    test::whenModalShown([&](QWidget* modal) {
        EXPECT_EQ(modal, outer.m_inner.window());
        click(outer.m_inner.control(1014));
        // Must be registered before the Return below ends the inner dialog. The outer dialog comes
        // up next, and without this Escape outer.DoModal() would not return.
        test::whenModalShown([&](QWidget* next) {
            EXPECT_EQ(next, outer.window());
            QTest::keyClick(outer.control(id::Title), Qt::Key_Escape);
        });
        QTest::keyClick(outer.m_inner.control(1014), Qt::Key_Return);
    });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(outer.m_nInnerResult, IDOK) << "Enter without a default button runs OK";
    EXPECT_EQ(outer.m_inner.m_nChoice, 1);
    EXPECT_TRUE(outer.m_bOuterHiddenMeanwhile);
    EXPECT_FALSE(outer.hasWindow()) << "DoModal destroys its window";
    EXPECT_FALSE(outer.m_inner.hasWindow());
}

TEST_F(UiTest, EnterDoesNothingWhileTheOKButtonIsDisabled)
{
    ChoiceDialog dialog;
    dialog.open();
    dialog.setEnabled(IDOK, false);
    // The focus is on a radio button so that Enter is not simply a key press on one of the push
    // buttons.
    dialog.setFocus(1013);
    QTest::keyClick(dialog.control(1013), Qt::Key_Return);
    EXPECT_FALSE(dialog.endResult());
}

TEST_F(UiTest, TheStandardMessageBoxRunsModallyAndGivesTheAnswer)
{
    test::whenModalShown([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        // The text is passed in as Windows-1252 and must reach Qt as proper Unicode, hence the
        // accented letter.
        EXPECT_EQ(box->text(), QString::fromUtf8("Écraser le fichier ?"));
        EXPECT_EQ(box->windowTitle(), "Ordalon");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        // This click ends the box; the messageBox call below waits for it.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(messageBox("Écraser le fichier ?"_w1252, "Ordalon", MessageIcon::Warning, MessageButtons::YesNo), MessageAnswer::No);
}

} // namespace
