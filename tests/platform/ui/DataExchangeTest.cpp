/*
 * Tests of UpdateData, which runs DoDataExchange in one of two directions: false shows the members
 * in the controls, true takes the controls' contents into the members. Opening the dialog already
 * runs the first direction. A row that cannot take its control's content shows a message, focuses
 * the control and stops the run, so UpdateData(true) returns false and OK leaves the dialog open.
 * Writes made by an exchange must not reach the text-change handler, while those made outside it
 * must, and this has to hold after an exchange that threw.
 */
#include "UiTest.h"

#include "platform/ui/ApplicationLook.h"
#include "support/ui/MessageBoxRecorder.h"

#include <QLineEdit>
#include <QTest>
#include <stdexcept>

using namespace ui;

namespace {

// The recorder is declared before the dialog, so it outlives it and is there for any message the
// dialog shows.
class Exchange : public UiTest {
protected:
    Exchange()
    {
        ApplicationLook::setProgramTitle("Ordalon");
        dialog.open();
    }
    test::MessageBoxRecorder messages;
    TestDialog dialog;
};

// A program's exchange that throws once its rows have run, as one that meets a member it cannot
// show would.
class ThrowingDialog : public TestDialog {
public:
    bool m_bThrow = false;
    void DoDataExchange(DataExchange& dx) override
    {
        // The base rows run first, so the exception leaves an exchange that is under way and has
        // already written controls or members.
        TestDialog::DoDataExchange(dx);
        if (m_bThrow)
            throw std::runtime_error("the exchange gave up");
    }
};

TEST_F(Exchange, InitialisationShowsEveryMemberInItsControl)
{
    EXPECT_EQ(dialog.text(id::Title), "Aucun");
    EXPECT_EQ(dialog.text(id::Count), "100");
    EXPECT_FALSE(dialog.isChecked(id::Option));
    EXPECT_TRUE(dialog.isChecked(id::Second));
    EXPECT_EQ(dialog.comboSelection(id::Answers), 2) << "the item that begins with \"5\"";
    EXPECT_EQ(dialog.comboSelection(id::Rounding), -1);
    EXPECT_EQ(dialog.text(id::ReadOnly), "lecture");
    EXPECT_TRUE(dialog.log.empty()) << "the exchange's own writes send no text change";
}

TEST_F(Exchange, TakesWhatTheUserSetFromEveryControl)
{
    dialog.setText(id::Title, "Chimie");
    // Blanks around the number are accepted, and "7" below is taken as typed though the list has
    // no such item.
    dialog.setText(id::Count, " -42 ");
    click(dialog.control(id::Option));
    click(dialog.control(id::Third));
    dialog.setText(id::Answers, "7");
    dialog.setComboSelection(id::Rounding, 1);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strTitle, "Chimie");
    EXPECT_EQ(dialog.m_nCount, -42);
    EXPECT_EQ(dialog.m_bOption, 1);
    // The member holds the zero-based place in the group, so the third button gives 2.
    EXPECT_EQ(dialog.m_nChoice, 2);
    EXPECT_EQ(dialog.m_strAnswers, "7");
    EXPECT_EQ(dialog.m_nRounding, 1);
    EXPECT_TRUE(messages.asked().empty());
}

TEST_F(Exchange, TowardsTheControlsRadioMinusOneAndUnknownComboTexts)
{
    dialog.m_nChoice = -1;
    // The item must begin with the member's text: "5" does not begin with "05", although both are
    // the same number.
    dialog.m_strAnswers = "05";
    dialog.m_nRounding = 0;
    dialog.UpdateData(false);
    EXPECT_FALSE(dialog.isChecked(id::First) || dialog.isChecked(id::Second) || dialog.isChecked(id::Third));
    EXPECT_EQ(dialog.comboSelection(id::Answers), -1);
    EXPECT_EQ(dialog.text(id::Answers), "05") << "no item begins with it: the field shows it";
    EXPECT_EQ(dialog.text(id::Rounding), "à l'unité"_w1252);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_nChoice, -1);
}

TEST_F(Exchange, AFailingRowShowsItsMessageFocusesItsControlAndStopsThere)
{
    struct Case {
        int control;
        std::string typed;
        std::string message;
    };
    const std::vector<Case> cases = {
        { id::Count, "12a", "Tapez un nombre entier." },
        { id::Count, "", "Tapez un nombre entier." },
        { id::Count, "99999999999", "Tapez un nombre entier." },
        { id::Title, "onze lettre", std::string("Tapez 10 caractères au maximum."_w1252) },
    };
    for (const Case& c : cases) {
        // This recorder hides the fixture's one, so each case counts its own messages from zero.
        test::MessageBoxRecorder messages;
        TestDialog fresh;
        fresh.open();
        fresh.setText(c.control, c.typed);
        // The option's row comes after the failing one; without this click its member would be 0
        // in any case and prove nothing.
        click(fresh.control(id::Option));
        EXPECT_FALSE(fresh.UpdateData(true)) << c.typed;
        ASSERT_EQ(messages.asked().size(), 1u) << c.typed;
        EXPECT_EQ(messages.asked()[0].text, c.message);
        EXPECT_EQ(messages.asked()[0].caption, "Ordalon");
        EXPECT_EQ(messages.asked()[0].icon, MessageIcon::Warning);
        EXPECT_EQ(messages.asked()[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(fresh.focusedControl(), c.control);
        EXPECT_EQ(fresh.m_bOption, 0) << "the rows after the failing one leave their members unchanged";
        EXPECT_EQ(fresh.m_nCount, 100);
    }
}

TEST_F(Exchange, OnOKEndsOnlyWhenTheExchangeSucceeded)
{
    dialog.setText(id::Count, "x");
    QTest::mouseClick(dialog.control(IDOK), Qt::LeftButton);
    EXPECT_FALSE(dialog.endResult());
    EXPECT_EQ(messages.asked().size(), 1u);
    dialog.setText(id::Count, "12");
    QTest::mouseClick(dialog.control(IDOK), Qt::LeftButton);
    EXPECT_EQ(dialog.endResult(), IDOK);
    EXPECT_EQ(dialog.m_nCount, 12);
    EXPECT_FALSE(dialog.window()->isVisible());
}

TEST_F(Exchange, TextChangesOutsideTheExchangeReachTheHandler)
{
    dialog.setText(id::Title, "Exam");
    QTest::keyClick(dialog.control(id::Title), Qt::Key_S);
    // The title member still holds "Aucun", so this changes the control's text again, yet the log
    // gains no line.
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.log, (std::vector<std::string> { "title Exam", "title Exams" }));
}

TEST_F(Exchange, TextChangesAfterAnExchangeThatThrewReachTheHandler)
{
    for (const bool saveAndValidate : { false, true }) {
        ThrowingDialog throwing;
        throwing.open();
        throwing.m_bThrow = true;
        // If the exception left text changes muted, the key press below would leave the log empty.
        EXPECT_THROW(throwing.UpdateData(saveAndValidate), std::runtime_error);
        QTest::keyClick(throwing.control(id::Title), Qt::Key_S);
        EXPECT_EQ(throwing.log, (std::vector<std::string> { "title Aucuns" })) << saveAndValidate;
    }
}

// A handler that runs the exchange both ways on every keystroke (as a name derived from the one
// being typed does) must not move the caret away from where the user types.
TEST_F(Exchange, RewritingAnUnchangedTextLeavesTheCaretWhereTheUserTypes)
{
    auto* title = static_cast<QLineEdit*>(dialog.control(id::Title));
    dialog.setText(id::Title, "Chmie");
    title->setCursorPosition(2);
    QTest::keyClick(title, Qt::Key_I);
    ASSERT_TRUE(dialog.UpdateData(true));
    // Had the text been set again, the caret would be at the end and the underscore would give
    // "Chimie_"; it stays at 3 instead.
    dialog.UpdateData(false);
    QTest::keyClick(title, Qt::Key_Underscore);
    EXPECT_EQ(dialog.text(id::Title), "Chi_mie");
}

TEST_F(Exchange, ALongerTitleShownByTheProgramFailsUntilShortened)
{
    dialog.m_strTitle = std::string(12, 'a');
    dialog.UpdateData(false);
    EXPECT_EQ(dialog.text(id::Title), dialog.m_strTitle);
    EXPECT_FALSE(dialog.UpdateData(true));
    static_cast<QLineEdit*>(dialog.control(id::Title))->end(false);
    // Two characters go, 12 to 10, the longest title the exchange accepts.
    QTest::keyClick(dialog.control(id::Title), Qt::Key_Backspace);
    QTest::keyClick(dialog.control(id::Title), Qt::Key_Backspace);
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strTitle, std::string(10, 'a'));
}

} // namespace
