/*
 * Tests that drive one open TestDialog through its id-based calls and check the result on the Qt
 * widgets behind them, or act on a widget and read back by id. Texts on the dialog's side are
 * Windows-1252 bytes and on the widgets' side Unicode, hence the _w1252 literals opposed to
 * QString::fromUtf8. The slider test also reads dialog.log, where the dialog's handlers leave a
 * line, to tell program changes that notify from those that do not. The tooltip tests add a
 * ToolTipControl, which works on the dialog's widgets and takes its texts away when destroyed.
 */
#include "UiTest.h"

#include "platform/ui/BitmapButton.h"
#include "platform/ui/ToolTipControl.h"
#include "support/ui/ToolTipText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolTip>

using namespace ui;

namespace {

// The dialog is a member built before the constructor body opens it, so each test starts with a
// fresh window filled by the initial exchange; it is destroyed before the UiTest base.
class Controls : public UiTest {
protected:
    Controls() { dialog.open(); }
    // The cast is unchecked: the id must be that of an edit, or the reference is used as the wrong
    // class.
    QLineEdit& edit(int id) { return *static_cast<QLineEdit*>(dialog.control(id)); }
    TestDialog dialog;
};

TEST_F(Controls, TextsCrossTheWidgetBoundaryAsWindows1252)
{
    dialog.setText(id::PlainLabel, "Numéro d'étudiant"_w1252);
    EXPECT_EQ(static_cast<QLabel*>(dialog.control(id::PlainLabel))->text(), QString::fromUtf8("Numéro d'étudiant"));
    EXPECT_EQ(dialog.text(id::PlainLabel), "Numéro d'étudiant"_w1252);
    // Opening fills the title, so it is emptied first; otherwise the typed characters would join
    // the existing text.
    dialog.setText(id::Title, {});
    type(&edit(id::Title), QString::fromUtf8("é€Ωx"));
    EXPECT_EQ(dialog.text(id::Title), "é€?x"_w1252) << "a character Windows-1252 lacks becomes ?";
    for (const int id : { id::Option, id::Frame, id::Default, id::Answers }) {
        dialog.setText(id, "Année"_w1252);
        EXPECT_EQ(dialog.text(id), "Année"_w1252) << id;
    }
}

TEST_F(Controls, ShowHideEnableDisableAndCheck)
{
    dialog.setVisible(id::Slider, false);
    dialog.setEnabled(id::Count, false);
    EXPECT_FALSE(dialog.isVisible(id::Slider));
    EXPECT_TRUE(dialog.control(id::Slider)->isHidden());
    EXPECT_FALSE(dialog.isEnabled(id::Count));
    dialog.setVisible(id::Slider, true);
    dialog.setEnabled(id::Count, true);
    EXPECT_TRUE(dialog.control(id::Slider)->isVisible());
    EXPECT_TRUE(dialog.isEnabled(id::Count));

    // Checking then unchecking by program clears the group, a state that clicks on radio buttons
    // cannot produce.
    dialog.setChecked(id::Second, true);
    dialog.setChecked(id::Second, false);
    EXPECT_FALSE(dialog.isChecked(id::First) || dialog.isChecked(id::Second) || dialog.isChecked(id::Third))
        << "a radio group can be left with no button checked";
    click(dialog.control(id::Third));
    click(dialog.control(id::OtherFirst));
    EXPECT_TRUE(dialog.isChecked(id::Third)) << "the second group is another group";
    click(dialog.control(id::First));
    EXPECT_TRUE(dialog.isChecked(id::First));
    EXPECT_FALSE(dialog.isChecked(id::Third));
    EXPECT_TRUE(dialog.isChecked(id::OtherFirst));
}

TEST_F(Controls, EditsKeepTheirStyleWhileTheUserTypes)
{
    type(&edit(id::Capitals), QString::fromUtf8("abcdéfgh"));
    EXPECT_EQ(dialog.text(id::Capitals), "ABCDÉ"_w1252) << "capitals, and the template's limit of 5";
    dialog.setText(id::Capitals, {});
    // ß would become the two letters SS and the capital of µ is a Greek letter outside
    // Windows-1252, so both stay; ÿ has Ÿ in the code page and changes.
    type(&edit(id::Capitals), QString::fromUtf8("aßbµÿ"));
    EXPECT_EQ(dialog.text(id::Capitals), "AßBµŸ"_w1252) << "a letter whose capital is no one Windows-1252 letter stays";
    dialog.setText(id::Capitals, "aßbµÿ"_w1252);
    EXPECT_EQ(dialog.text(id::Capitals), "AßBµŸ"_w1252) << "the program's text too";
    EXPECT_TRUE(edit(id::ReadOnly).isReadOnly());

    dialog.setTextLimit(id::Title, 4);
    dialog.setText(id::Title, "abcdefgh");
    EXPECT_EQ(dialog.text(id::Title), "abcdefgh") << "the program's text is not shortened";
    // Backspace removes the character before the caret, so the caret goes to the end: 8 characters
    // become 7, still above the limit of 4, and the X is refused.
    edit(id::Title).end(false);
    QTest::keyClick(&edit(id::Title), Qt::Key_Backspace);
    QTest::keyClick(&edit(id::Title), Qt::Key_X);
    EXPECT_EQ(dialog.text(id::Title), "abcdefg") << "shortening works, lengthening past the limit does not";
}

TEST_F(Controls, FocusIsReadAndSetById)
{
    dialog.setFocus(id::Count);
    EXPECT_EQ(dialog.focusedControl(), id::Count);
    dialog.setFocus(id::Tabs);
    EXPECT_EQ(dialog.focusedControl(), id::Tabs);
}

TEST_F(Controls, CombosKeepTheirItemsSortedAndStartWithoutSelection)
{
    EXPECT_EQ(dialog.comboCount(id::Answers), 3);
    EXPECT_EQ(dialog.comboItem(id::Answers, 0), "3");
    EXPECT_EQ(dialog.comboItem(id::Answers, 2), "5");
    // "2" sorts before "3", so it lands at index 0 and moves the others down by one.
    dialog.addComboItem(id::Answers, "2");
    EXPECT_EQ(dialog.comboItem(id::Answers, 0), "2");
    dialog.clearComboItems(id::Rounding);
    dialog.addComboItem(id::Rounding, "zéro"_w1252);
    dialog.addComboItem(id::Rounding, "alpha");
    EXPECT_EQ(dialog.comboItem(id::Rounding, 0), "zéro"_w1252) << "an unsorted combo keeps the order of insertion";
    EXPECT_EQ(dialog.comboSelection(id::Rounding), -1);
    dialog.setComboSelection(id::Rounding, 1);
    EXPECT_EQ(dialog.text(id::Rounding), "alpha");
}

TEST_F(Controls, SliderProgressTabsAndBitmaps)
{
    // The range comes first because the position is clamped to it: 700 becomes 637.
    dialog.setSliderRange(id::Slider, 0, 637);
    dialog.setSliderPosition(id::Slider, 700);
    EXPECT_EQ(dialog.sliderPosition(id::Slider), 637);
    dialog.setProgressRange(id::Progress, 0, 4);
    dialog.setProgressPosition(id::Progress, 3);
    EXPECT_EQ(dialog.progressPosition(id::Progress), 3);

    dialog.insertTab(id::Tabs, 0, "Généralités"_w1252);
    dialog.insertTab(id::Tabs, 1, "Visualisation");
    dialog.insertTab(id::Tabs, 1, "Numérotation"_w1252);
    EXPECT_EQ(dialog.tabCount(id::Tabs), 3);
    dialog.setCurrentTab(id::Tabs, 2);
    EXPECT_EQ(dialog.currentTab(id::Tabs), 2);
    EXPECT_EQ(dialog.log, std::vector<std::string> { "slider 637" }) << "tabs set by the program send no change";

    dialog.setBitmap(id::Picture, kButtonBitmap);
    EXPECT_EQ(static_cast<BitmapButton*>(dialog.control(id::Picture))->bitmap().size(), QSize(40, 20));
    dialog.setBitmap(id::Logo, kButtonBitmap);
    EXPECT_EQ(dialog.controlGeometry(id::Logo).size(), QSize(40, 20));
    EXPECT_EQ(dialog.text(id::Picture), "&Quitter") << "a bitmap button keeps its text for its mnemonic";
}

TEST_F(Controls, TheToolTipControlGivesEachControlItsText)
{
    {
        // The inner block ends the life of the tooltip control while the dialog is still open, so
        // its clean-up can be observed on the widgets.
        ToolTipControl tips(dialog);
        tips.addTool(id::NotifyingLabel, "Intitulé de l'épreuve."_w1252);
        tips.addTool(id::Count, "Nombre de questions");
        EXPECT_EQ(test::toolTipText(*dialog.control(id::NotifyingLabel)), QString::fromUtf8("Intitulé de l'épreuve."));
        tips.activate(false);
        EXPECT_TRUE(dialog.control(id::Count)->toolTip().isEmpty());
        tips.activate(true);
        EXPECT_EQ(test::toolTipText(*dialog.control(id::Count)), "Nombre de questions");
        EXPECT_EQ(tips.toolText(id::Count), "Nombre de questions");
    }
    EXPECT_TRUE(dialog.control(id::NotifyingLabel)->toolTip().isEmpty()) << "deleting the control removes its texts";
    EXPECT_TRUE(dialog.control(id::NotifyingLabel)->testAttribute(Qt::WA_TransparentForMouseEvents) == false);
    EXPECT_TRUE(dialog.control(id::PlainLabel)->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "only labels that report mouse notifications get the pointer, and so their tooltips";
}

// A tooltip of about 1,000 pixels on one line would reach past the screen; it wraps instead, and
// shows its text as it is.
TEST_F(Controls, ALongToolTipWrapsAtAReadableWidth)
{
    ToolTipControl tips(dialog);
    std::string text;
    // The <et> in the sentence would vanish if the text were taken as markup.
    for (int i = 0; i < 12; ++i)
        text += "Le programme écrit le projet, le modèle vide <et> le modèle corrigé. "_w1252;
    tips.addTool(id::Count, text);
    QWidget& control = *dialog.control(id::Count);
    EXPECT_EQ(test::toolTipText(control).toStdString(), cp1252::toUtf8(text));
    QToolTip::showText(control.mapToGlobal(QPoint(0, 0)), control.toolTip(), &control);
    QLabel* shown = nullptr;
    // QToolTip gives no access to its window, so it is looked for among the top-level widgets by
    // the name of Qt's private class; shown stays null if none is visible.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            shown = static_cast<QLabel*>(widget);
    }
    ASSERT_NE(shown, nullptr);
    const int oneLine = QFontMetrics(shown->font()).horizontalAdvance(QString::fromStdString(cp1252::toUtf8(text)));
    EXPECT_GT(oneLine, 4000);
    EXPECT_GE(shown->width(), 350) << "not a narrow column";
    EXPECT_LE(shown->width(), 450);
    // More than 4000 pixels of text in at most 450 of width need 9 lines or so, which leaves ample
    // room above 5.
    EXPECT_GE(shown->height(), 5 * QFontMetrics(shown->font()).height()) << "the text runs on several lines";
    QToolTip::hideText();
}

} // namespace

TEST_F(Controls, ADisabledBitmapButtonGreysItsPicture)
{
    dialog.setBitmap(id::Picture, kButtonBitmap);
    auto* button = dialog.control(id::Picture);
    // Both grabs read the same pixel, in the middle of the button, so the difference comes from
    // the enabled state alone.
    const QPoint centre(button->width() / 2, button->height() / 2);
    const QColor enabled = button->grab().toImage().pixelColor(centre);
    dialog.setEnabled(id::Picture, false);
    const QColor disabled = button->grab().toImage().pixelColor(centre);
    EXPECT_NE(enabled, disabled);
    // Greyed over whatever background the look gives, the red picture is red no longer.
    EXPECT_LT(disabled.red() - disabled.green(), 40) << "the disabled picture is still red: " << disabled.name().toStdString();
}
