/*
 * Checks text drawing on 16-bit Allegro bitmaps with a real Times-like font, by looking at the
 * pixels. Most tests draw on a fresh page and then measure the ink or compare two pages. The
 * expectations are relations between sizes, positions and widths, not stored pictures, so they do
 * not hang on the exact shapes of the font. The fixture loads the font anew for each test, while
 * Allegro is set up once for the whole program.
 */
#include "platform/ttf/TrueTypeFont.h"

#include "platform/text/Cp1252.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

using Align = TrueTypeFont::Align;

struct BitmapDeleter {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

// White in the 16-bit pixel format that getpixel() returns for these pages, so that the two can be
// compared directly.
int white()
{
    return makecol16(255, 255, 255);
}

// Asks for 16 bits explicitly, whatever Allegro's current colour depth is. The clearing is needed
// because a new bitmap holds arbitrary pixels.
Bitmap page(int width, int height, int colour = white())
{
    Bitmap bitmap(create_bitmap_ex(16, width, height));
    clear_to_color(bitmap.get(), colour);
    return bitmap;
}

// The smallest rectangle holding every pixel that is not the background colour.
struct Ink {
    // The limits start reversed, so the first ink pixel sets all four of them. With no ink, right
    // stays below left, which is what found() tests.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;

    bool found() const { return right >= left; }
    // Both edges are ink rows, hence the + 1: rows 30 to 41 make 12. The value means something
    // only when found() is true.
    int height() const { return bottom - top + 1; }
};

// Anything but the exact background counts, including the palest edge pixel of a glyph.
Ink inkOn(BITMAP* bitmap, int background = white())
{
    Ink ink;
    for (int y = 0; y < bitmap->h; ++y) {
        for (int x = 0; x < bitmap->w; ++x) {
            if (getpixel(bitmap, x, y) != background) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// Empty when both bitmaps hold the same pixels, else the first differing pixel and both values.
std::string firstDifference(BITMAP* a, BITMAP* b)
{
    // Walks the extent of `a` only, so both bitmaps must have the same size.
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (getpixel(a, x, y) != getpixel(b, x, y)) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(getpixel(a, x, y))
                    + " against " + std::to_string(getpixel(b, x, y));
            }
        }
    }
    return {};
}

class TrueTypeFontTest : public ::testing::Test {
protected:
    // The derived fixtures inherit this function, so it runs once for each suite. The static local
    // makes the installation happen once and lets the later suites check the same result.
    // SYSTEM_NONE needs no display.
    static void SetUpTestSuite()
    {
        static const int installed = install_allegro(SYSTEM_NONE, &errno, atexit);
        ASSERT_EQ(installed, 0);
    }
    void SetUp() override { ASSERT_TRUE(m_font.load(TIMES_TTF_SOURCE)); }

    TrueTypeFont m_font;
};

constexpr auto kLongTitle = "Contrôle de mathématiques du deuxième trimestre, classe de première"_w1252;

struct BadFontFile {
    const char* name;
    std::optional<std::string> contents; // none: no file at all

    // GoogleTest finds this function by its argument type and prints the name in place of the raw
    // contents.
    friend void PrintTo(const BadFontFile& file, std::ostream* out) { *out << file.name; }
};

class TrueTypeFontLoadTest : public TrueTypeFontTest, public ::testing::WithParamInterface<BadFontFile> {};

// SetUp() has already loaded a good font, so this also shows that a failed load drops the font
// held before.
TEST_P(TrueTypeFontLoadTest, FailsAndLeavesTheFontUnloaded)
{
    ScopedCurrentFolder folder;
    // With no contents no file is written, which makes the "Missing" case.
    if (GetParam().contents)
        WriteBytes("times.ttf", *GetParam().contents);

    EXPECT_FALSE(m_font.load("times.ttf"));
    EXPECT_FALSE(m_font.isLoaded());
    // Without a font, measuring gives 0 and drawing leaves the page untouched.
    EXPECT_EQ(m_font.textWidth("Note : "), 0);
    const Bitmap sheet = page(200, 60);
    m_font.drawText(sheet.get(), 10, 10, "Note : ", Align::Left);
    EXPECT_FALSE(inkOn(sheet.get()).found());
}

// The truncated case begins like a real font, so it gets further than plain text before it fails.
// The last argument builds the test names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(BadFiles, TrueTypeFontLoadTest,
    ::testing::Values(BadFontFile { "Missing", std::nullopt }, BadFontFile { "Empty", "" },
        BadFontFile { "Text", "Ceci n'est pas une police.\r\n" },
        BadFontFile { "TruncatedFont", ReadBytes(TIMES_TTF_SOURCE).substr(0, 2000) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrueTypeFontTest, LeftAlignedInkStartsAtXAndLiesWithinTheLine)
{
    m_font.setPixelSize(20);
    const Bitmap sheet = page(300, 100);
    m_font.drawText(sheet.get(), 40, 30, "Note : ", Align::Left);

    const Ink ink = inkOn(sheet.get());
    ASSERT_TRUE(ink.found());
    EXPECT_GE(ink.left, 40);
    // Allows up to two pixels of blank space that the first letter carries on its left.
    EXPECT_LE(ink.left, 42);
    // The width counts the trailing space of the text, so the ink must end before it.
    EXPECT_LT(ink.right, 40 + m_font.textWidth("Note : "));
    EXPECT_GE(ink.top, 30);
    EXPECT_LT(ink.bottom, 30 + 20);
}

TEST_F(TrueTypeFontTest, CentredTextStartsHalfItsWidthLeftOfX)
{
    m_font.setPixelSize(30);
    const auto text = "Examen final"_w1252;
    const Bitmap centred = page(724, 60);
    m_font.drawText(centred.get(), 362, 10, text, Align::Centre);
    const Bitmap left = page(724, 60);
    // Repeats the centring by hand with the same integer division, so both pages must agree to the
    // pixel.
    m_font.drawText(left.get(), 362 - m_font.textWidth(text) / 2, 10, text, Align::Left);

    EXPECT_EQ(firstDifference(centred.get(), left.get()), "");
    const Ink ink = inkOn(centred.get());
    // The blank space beside the first and last letters differs and an odd width loses half a
    // pixel, hence the tolerance of 4.
    EXPECT_NEAR(362 - ink.left, ink.right - 362, 4);
}

TEST_F(TrueTypeFontTest, AntiAliasedBlackTextLeavesOnlyGreysOnWhite)
{
    m_font.setPixelSize(30);
    const Bitmap sheet = page(400, 60);
    m_font.drawText(sheet.get(), 10, 10, "Numéro d'étudiant"_w1252, Align::Left);

    int black = 0, greys = 0;
    for (int y = 0; y < sheet->h; ++y) {
        for (int x = 0; x < sheet->w; ++x) {
            const int pixel = getpixel(sheet.get(), x, y);
            const int red = getr16(pixel), green = getg16(pixel), blue = getb16(pixel);
            // 5-6-5 pixels hold a grey as slightly different red, green and blue.
            ASSERT_LE(std::abs(red - green), 8) << "colour at (" << x << ", " << y << ")";
            ASSERT_LE(std::abs(green - blue), 8) << "colour at (" << x << ", " << y << ")";
            black += pixel == 0;
            greys += pixel != 0 && pixel != white();
        }
    }
    // Both kinds are required: solid strokes alone would mean no smoothing, greys alone no full
    // ink.
    EXPECT_GT(black, 0);
    EXPECT_GT(greys, 0);
}

TEST_F(TrueTypeFontTest, BackgroundShowsThroughAroundAndBetweenTheGlyphs)
{
    m_font.setPixelSize(20);
    const auto text = "Mark : 12"_w1252;
    // Black on white serves as a map of the coverage: white means no ink, 0 full ink and anything
    // else a partly covered pixel. The same text at the same place on the coloured page must
    // follow that map.
    const Bitmap reference = page(200, 40);
    m_font.drawText(reference.get(), 5, 5, text, Align::Left);
    const int dialogColour = makecol16(205, 235, 235);
    const int inkColour = makecol16(160, 0, 0);
    const Bitmap coloured = page(200, 40, dialogColour);
    m_font.drawText(coloured.get(), 5, 5, text, Align::Left, { 160, 0, 0 });

    int blended = 0;
    for (int y = 0; y < reference->h; ++y) {
        for (int x = 0; x < reference->w; ++x) {
            const int coverage = getpixel(reference.get(), x, y);
            const int pixel = getpixel(coloured.get(), x, y);
            if (coverage == white())
                ASSERT_EQ(pixel, dialogColour) << "background changed at (" << x << ", " << y << ")";
            else if (coverage == 0)
                ASSERT_EQ(pixel, inkColour) << "full ink missing at (" << x << ", " << y << ")";
            else
                blended += pixel != dialogColour && pixel != inkColour;
        }
    }
    // Partly covered pixels are counted and not compared one by one; some must lie strictly
    // between the two colours.
    EXPECT_GT(blended, 0);
}

struct AccentedLetter {
    const char* name;
    std::string_view plain, accented;

    friend void PrintTo(const AccentedLetter& letter, std::ostream* out) { *out << letter.name; }
};

class TrueTypeFontAccentTest : public TrueTypeFontTest, public ::testing::WithParamInterface<AccentedLetter> {};

// A letter missing from the font would draw the font's empty box, which is wider than these letters.
TEST_P(TrueTypeFontAccentTest, AccentedLetterIsAsWideAsThePlainOneWithAMarkAboveTheXHeight)
{
    // All three pages use the same origin and size, so their top rows can be compared.
    m_font.setPixelSize(30);
    const Bitmap plain = page(60, 60);
    m_font.drawText(plain.get(), 10, 10, GetParam().plain, Align::Left);
    const Bitmap accented = page(60, 60);
    m_font.drawText(accented.get(), 10, 10, GetParam().accented, Align::Left);
    const Bitmap x = page(60, 60);
    m_font.drawText(x.get(), 10, 10, "x", Align::Left);

    EXPECT_EQ(m_font.textWidth(GetParam().accented), m_font.textWidth(GetParam().plain));
    // Equal widths alone would also fit a font that drops the accent, so the pictures must differ.
    EXPECT_NE(firstDifference(plain.get(), accented.get()), "");
    // Smaller rows are higher: if the x starts at row 20, the accented letter must reach row 16 or
    // above.
    EXPECT_LT(inkOn(accented.get()).top, inkOn(x.get()).top - 3);
}

// š is a letter that Windows-1252 has and Latin-1 lacks; the others have the same byte in both.
INSTANTIATE_TEST_SUITE_P(Letters, TrueTypeFontAccentTest,
    ::testing::Values(AccentedLetter { "EAcute", "e"_w1252, "é"_w1252 },
        AccentedLetter { "IAcute", "i"_w1252, "í"_w1252 }, AccentedLetter { "UAcute", "u"_w1252, "ú"_w1252 },
        AccentedLetter { "UDiaeresis", "u"_w1252, "ü"_w1252 }, AccentedLetter { "SCaron", "s"_w1252, "š"_w1252 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrueTypeFontTest, TextPastTheEdgesIsCutWithoutWritingOutside)
{
    m_font.setPixelSize(30);
    // The test proves something only if the text is wider than the sheet.
    ASSERT_GT(m_font.textWidth(kLongTitle), 724);
    // The sheet shares its pixels with a white margin of a larger bitmap, so any write outside
    // the sheet shows in the margin.
    const Bitmap surround = page(924, 200);
    // The margin is 100 pixels left and right (100 + 724 + 100 = 924) and 70 above and below (70 +
    // 60 + 70 = 200). Declared after `surround`, it is destroyed first, as a sub-bitmap must be.
    const Bitmap sheet(create_sub_bitmap(surround.get(), 100, 70, 724, 60));
    // At size 30, a line at -20 crosses the top edge, one at 45 would end at 75 and crosses the
    // bottom of the 60 rows, and the one at 15 fits in height.
    for (const int y : { -20, 15, 45 })
        m_font.drawText(sheet.get(), 362, y, kLongTitle, Align::Centre);

    const Ink ink = inkOn(sheet.get());
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, 723);
    EXPECT_EQ(ink.top, 0);
    EXPECT_EQ(ink.bottom, 59);
    // Clearing the sheet wipes the permitted ink from the shared pixels, so whatever is left on
    // the larger bitmap was written outside.
    clear_to_color(sheet.get(), white());
    EXPECT_FALSE(inkOn(surround.get()).found());
}

TEST_F(TrueTypeFontTest, DrawingAgainGivesIdenticalPixels)
{
    const auto text = "Numéro de matrícula : 0123"_w1252;
    m_font.setPixelSize(20);
    const Bitmap first = page(300, 40);
    m_font.drawText(first.get(), 5, 5, text, Align::Left);
    // The detour through another size would expose glyphs or settings of size 30 that linger when
    // size 20 returns.
    m_font.setPixelSize(30);
    const Bitmap otherSize = page(300, 40);
    m_font.drawText(otherSize.get(), 5, 5, text, Align::Left);
    m_font.setPixelSize(20);
    const Bitmap second = page(300, 40);
    m_font.drawText(second.get(), 5, 5, text, Align::Left);

    EXPECT_EQ(firstDifference(first.get(), second.get()), "");
}

TEST_F(TrueTypeFontTest, LargerSizesGiveTallerAndWiderText)
{
    int previousHeight = 0, previousWidth = 0;
    // The sizes must rise, since each height and width is compared with the one before.
    for (const int size : { 12, 15, 20, 30 }) {
        m_font.setPixelSize(size);
        EXPECT_EQ(m_font.pixelSize(), size);
        const Bitmap sheet = page(200, 60);
        m_font.drawText(sheet.get(), 5, 5, "Hg", Align::Left);
        const int height = inkOn(sheet.get()).height();
        // Capital height plus descender is close to the em of a Times-like face.
        EXPECT_GE(height, size * 3 / 4) << "size " << size;
        EXPECT_LE(height, size) << "size " << size;
        EXPECT_GT(height, previousHeight) << "size " << size;
        EXPECT_GT(m_font.textWidth("Hg"), previousWidth) << "size " << size;
        previousHeight = height;
        previousWidth = m_font.textWidth("Hg");
    }
}

TEST_F(TrueTypeFontTest, KerningTightensPairs)
{
    m_font.setPixelSize(30);
    // Set together, A and V move closer than their separate widths add up to.
    EXPECT_LT(m_font.textWidth("AV"), m_font.textWidth("A") + m_font.textWidth("V"));
}

TEST_F(TrueTypeFontTest, PixelSizesAreHeldToADrawableRange)
{
    // Sizes below 1 become 1 and those above 512 become 512; pixelSize() tells the size in use,
    // not the one asked for.
    for (const auto& [requested, effective] : { std::pair { 0, 1 }, { -5, 1 }, { 100000, 512 } }) {
        m_font.setPixelSize(requested);
        EXPECT_EQ(m_font.pixelSize(), effective) << "requested " << requested;
        // The width must follow the limited size: for a request of 100000, "W" may take at most
        // 1024 pixels.
        EXPECT_LE(m_font.textWidth("W"), 2 * effective) << "requested " << requested;
    }
}

TEST_F(TrueTypeFontTest, BitmapsOfOtherDepthsAreLeftAlone)
{
    const Bitmap eightBit(create_bitmap_ex(8, 100, 40));
    // In an 8-bit bitmap 255 is a palette index, not a colour value; it merely marks the
    // background that must remain.
    clear_to_color(eightBit.get(), 255);
    m_font.drawText(eightBit.get(), 5, 5, "Note", Align::Left);
    EXPECT_FALSE(inkOn(eightBit.get(), 255).found());
}

} // namespace
