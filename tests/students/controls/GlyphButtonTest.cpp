/*
 * Paints a button with a picture and a caption inside a dialog and compares the grabbed image
 * pixel by pixel with the expected frame, glyph and colours. The fixture registers the bitmaps,
 * opens and activates the dialog and puts the focus on the other button, so each test starts from
 * an unfocused button. A test then calls giveGlyph for a known size and picture, changes one state
 * such as pressed, disabled or focused, and grabs the result. Expected colours come from the
 * button's palette, except the caption background, which the dialog supplies.
 */
#include "students/controls/CGlyphButton.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"
#include "support/ui/ModalDriver.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr int kButton = 2;
constexpr int kOther = 1003;
constexpr int kTick = 134;
constexpr int kCross = 133;
// The light grey of the bitmaps that SetGlyph is told to leave out, so the button face shows
// there.
const QColor kTransparent(192, 192, 192);
const QColor kCaptionBackground(212, 208, 200);

// The first button exists to hold the focus while the other is examined. The size given here for
// the glyph button is replaced by giveGlyph.
const ui::DialogTemplate kTemplate {
    130,
    "Revenir",
    200,
    80,
    ui::dialogStyle::Caption | ui::dialogStyle::SystemMenu,
    {
        { kOther, ui::ControlKind::PushButton, { 10, 10, 50, 14 }, "Autre", ui::style::TabStop },
        { kButton, ui::ControlKind::OwnerDrawButton, { 10, 40, 43, 14 }, "&Sauvegarder", ui::style::TabStop },
    },
};

// A dialog that holds the button as the programs hold theirs: subclassed by the data exchange and
// given the caption's background colour by its colour row.
class GlyphDialog : public ui::Dialog {
public:
    GlyphDialog()
        : ui::Dialog(kTemplate)
    {
    }
    void DoDataExchange(ui::DataExchange& dx) override { dx.control(kButton, m_btnGlyph); }
    ui::Subclass<CGlyphButton> m_btnGlyph;

protected:
    const ui::HandlerTable& handlerTable() const override
    {
        static const ui::HandlerTable table = { ui::onCtlColor(&GlyphDialog::OnCtlColor) };
        return table;
    }

private:
    void OnCtlColor(ui::ControlColours& colours, int controlId)
    {
        // Other controls keep the colours they came with.
        if (controlId == kButton)
            colours.background = kCaptionBackground;
    }
};

// Bitmaps and grabbed images are both brought to RGB32, so that their pixels compare equal without
// any alpha.
QImage bitmap(int id)
{
    return ui::Resources::bitmap(id).convertToFormat(QImage::Format_RGB32);
}

// Separates text and black lines from the greys: black has lightness 0, while the caption
// background 212, 208, 200 has 206 and the transparent grey 192.
bool isDark(const QColor& colour)
{
    return colour.lightness() < 100;
}

// The bounding box of the dark pixels inside the region, or an empty one.
QRect darkPixels(const QImage& image, const QRect& region)
{
    // Uniting a null rectangle with another gives the other, so the first dark pixel starts the
    // box and no origin creeps in.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (isDark(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

class GlyphButton : public ::testing::Test {
protected:
    GlyphButton()
    {
        ui::test::application();
        ui::Resources::addBitmap(kTick, PICTURES_DIR "/bitmap134.bmp");
        ui::Resources::addBitmap(kCross, PICTURES_DIR "/bitmap133.bmp");
        dialog.open();
        // Keyboard focus works only in an active window, so this comes before the focus is set.
        QApplication::setActiveWindow(dialog.window());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.window()));
        // A focused button has a black frame, which would spoil the tests of the normal look.
        dialog.setFocus(kOther);
    }

    CGlyphButton& button() { return *dialog.m_btnGlyph; }
    // The width is fixed at 64, so with the default height the bottom right pixel is (63, 21). The
    // ASSERT leaves only this helper and not the calling test.
    void giveGlyph(int height = 22, int glyph = kTick)
    {
        dialog.setControlGeometry(kButton, QRect(15, 65, 64, height));
        ASSERT_TRUE(button().SetGlyph(glyph, kTransparent));
    }
    QImage painted() { return button().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Palette colours carry 16 bits a component; the painted image has 8.
    QColor colour(QPalette::ColorRole role) { return QColor(button().palette().color(role).rgb()); }

    // Where the painted button differs from the glyph drawn at origin with its light grey showing
    // the face; empty when it does not.
    std::string glyphDifference(const QImage& image, QPoint origin, int glyph = kTick)
    {
        const QImage expected = bitmap(glyph);
        const QColor face = colour(QPalette::Button);
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                // Transparent pixels are compared too, with the face colour, so remains of an
                // earlier picture or a filled background count as a difference.
                const QColor want = expected.pixelColor(x, y) == kTransparent ? face : expected.pixelColor(x, y);
                const QColor got = image.pixelColor(origin.x() + x, origin.y() + y);
                if (got != want)
                    return "glyph pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + got.name().toStdString()
                        + ", expected " + want.name().toStdString();
            }
        }
        return {};
    }

    GlyphDialog dialog;
};

} // namespace

TEST_F(GlyphButton, TheGlyphIsCentredInHeightButNeverAboveFourPixels)
{
    // The picture is 16 high. A height of 40 leaves 24, half of which is 12. Heights 22 and 23
    // leave 6 and 7, whose half is less than 4, so the top is held at 4. At 14 the picture is
    // taller than the button, and its top is expected at 6.
    const struct {
        int height;
        int top;
    } cases[] = { { 23, 4 }, { 40, 12 }, { 22, 4 }, { 14, 6 } };
    for (const auto& c : cases) {
        giveGlyph(c.height);
        EXPECT_EQ(button().imageRect(), QRect(6, c.top, 16, 16)) << c.height;
        // Pixels are compared only when the picture ends above the two-pixel frame: at height 22
        // it ends at 20, which just fits, while at 14 it would end at 22.
        const bool fitsInsideTheFrame = c.top + 16 <= c.height - 2;
        if (fitsInsideTheFrame) {
            EXPECT_EQ(glyphDifference(painted(), QPoint(6, c.top)), "") << c.height;
        }
    }
    // The button still has the height 14 of the last case. The text area is 30 by 2 and starts 6
    // pixels right of the picture, which ends at 22. The focus rectangle surrounds it by two
    // pixels on each side, giving 34 by 6.
    EXPECT_EQ(button().textRect(), QRect(28, 6, 64 - 6 - 28, 14 - 12));
    EXPECT_EQ(button().focusRect(), QRect(26, 4, 64 - 4 - 26, 14 - 8));
}

TEST_F(GlyphButton, ANormalButtonIsRaisedWithItsCaptionOnTheDialogsColour)
{
    giveGlyph();
    const QImage image = painted();
    EXPECT_EQ(image.pixelColor(0, 0), colour(QPalette::Light));
    // The frame is two pixels deep at the bottom right: the outer corner in the shadow colour and
    // the pixel inside it in the dark one.
    EXPECT_EQ(image.pixelColor(63, 21), colour(QPalette::Shadow));
    EXPECT_EQ(image.pixelColor(62, 20), colour(QPalette::Dark));

    ASSERT_NE(colour(QPalette::Button), kCaptionBackground) << "the test needs a face of another colour";
    const QRect caption = darkPixels(image, button().textRect());
    ASSERT_FALSE(caption.isEmpty()) << "the caption is drawn";
    // Along the middle line of the caption, the gaps between the letters must show the dialog's
    // colour. One such pixel is enough, since their number depends on the font.
    int onDialogColour = 0;
    for (int x = caption.left(); x <= caption.right(); ++x)
        onDialogColour += image.pixelColor(x, caption.center().y()) == kCaptionBackground;
    EXPECT_GT(onDialogColour, 0);
}

TEST_F(GlyphButton, APressMovesGlyphAndCaptionAndTradesTheRaisedFrameForABlackOne)
{
    giveGlyph();
    // The region is one pixel larger to the right and below, so that the caption is still measured
    // whole after it has moved. The same region serves both measurements.
    const QRect captionUp = darkPixels(painted(), button().textRect().adjusted(0, 0, 1, 1));
    button().setDown(true);
    const QImage image = painted();
    // One pixel right and down from the resting place at (6, 4).
    EXPECT_EQ(glyphDifference(image, QPoint(7, 5)), "");
    EXPECT_EQ(darkPixels(image, button().textRect().adjusted(0, 0, 1, 1)), captionUp.translated(1, 1));
    // The four corners and a point on the top and left edges stand for the whole frame.
    for (const QPoint corner : { QPoint(0, 0), QPoint(63, 0), QPoint(0, 21), QPoint(63, 21), QPoint(30, 0), QPoint(0, 10) })
        EXPECT_EQ(image.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixelColor(1, 1), colour(QPalette::Button)) << "no raised frame inside the black one";
    EXPECT_EQ(image.pixelColor(62, 20), colour(QPalette::Button));
}

TEST_F(GlyphButton, ADisabledButtonShowsTheGlyphEmbossedAndNoBlackFrame)
{
    giveGlyph();
    dialog.setEnabled(kButton, false);
    const QImage image = painted();
    const QImage glyph = bitmap(kTick);
    int shadowed = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor got = image.pixelColor(6 + x, 4 + y);
            const bool ink = glyph.pixelColor(x, y) != kTransparent;
            // Only face, light and dark may appear. Light is allowed outside the glyph's shape as
            // well, whereas dark is confined to the shape by the check below.
            EXPECT_TRUE(got == colour(QPalette::Button) || got == colour(QPalette::Light) || got == colour(QPalette::Dark))
                << "no colour of the glyph itself at " << x << "," << y;
            shadowed += ink && got == colour(QPalette::Dark);
            if (!ink && got == colour(QPalette::Dark))
                ADD_FAILURE() << "shadow outside the glyph's shape at " << x << "," << y;
        }
    }
    // A plain face with no glyph at all would pass the loop, so a fair number of dark pixels is
    // demanded.
    EXPECT_GT(shadowed, 20);
    EXPECT_EQ(image.pixelColor(0, 0), colour(QPalette::Light)) << "the raised frame, not a black one";
    EXPECT_EQ(image.pixelColor(30, 0), colour(QPalette::Light));
    EXPECT_FALSE(darkPixels(image, button().textRect()).isEmpty()) << "the caption is drawn as usual";
}

TEST_F(GlyphButton, FocusShowsTheDottedRectangleAndTheBlackFrameUntilItMovesAway)
{
    giveGlyph();
    const QRect focus = button().focusRect();
    dialog.setFocus(kButton);
    ASSERT_TRUE(button().hasFocus());
    QImage image = painted();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(63, 21), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 1), colour(QPalette::Light)) << "the raised frame moves one pixel in";
    EXPECT_EQ(image.pixelColor(focus.topLeft()), QColor(Qt::black));
    // The dots alternate along the edge: black at offset 0, face at 1, black again at 2. Downwards
    // the dot at offset 2 is black too.
    EXPECT_EQ(image.pixelColor(focus.topLeft() + QPoint(1, 0)), colour(QPalette::Button));
    EXPECT_EQ(image.pixelColor(focus.topLeft() + QPoint(2, 0)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(focus.topLeft() + QPoint(0, 2)), QColor(Qt::black));

    dialog.setFocus(kOther);
    // The earlier image is a copy and does not follow the button, so it must be grabbed again.
    image = painted();
    EXPECT_EQ(image.pixelColor(0, 0), colour(QPalette::Light));
    EXPECT_EQ(image.pixelColor(focus.topLeft()), colour(QPalette::Button));
    EXPECT_EQ(image.pixelColor(focus.topLeft() + QPoint(2, 0)), colour(QPalette::Button));
}

TEST_F(GlyphButton, AGlyphReplacesTheOneBeforeAndAMissingBitmapLeavesNone)
{
    giveGlyph(22, kCross);
    // The second call draws over a button that already had the cross, and any pixel of it left
    // behind would show up as a difference.
    giveGlyph(22, kTick);
    EXPECT_EQ(glyphDifference(painted(), QPoint(6, 4), kTick), "");

    // Taken while the tick is still set, to show that a failed SetGlyph drops the picture without
    // moving the caption.
    const QRect text = button().textRect();
    EXPECT_FALSE(button().SetGlyph(999, kTransparent));
    EXPECT_FALSE(button().hasGlyph());
    EXPECT_EQ(button().textRect(), text) << "the layout stays";
    const QImage image = painted();
    // Covers the 16 by 16 pixels where the tick was, from (6, 4) to (21, 19). The ASSERT stops at
    // the first wrong pixel and so avoids up to 256 messages.
    for (int y = 4; y < 20; ++y) {
        for (int x = 6; x < 22; ++x)
            ASSERT_EQ(image.pixelColor(x, y), colour(QPalette::Button)) << x << "," << y;
    }
}
