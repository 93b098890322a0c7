/*
 * Checks the 724 by 1024 sheet bitmap pixel by pixel, then as RGB words and as a BMP file. The
 * fixture keeps the graphics library running around each test, and the helpers compare a whole
 * sheet with one rectangle of a known colour. Coordinates count from 0 at the top left, and a
 * rectangle includes both of its corners. The file tests work in a temporary current folder, so
 * their relative names stay out of the source tree.
 */
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SheetBitmap.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#define ALLEGRO_NO_MAGIC_MAIN
#include <allegro.h>

#include <filesystem>
#include <string>

namespace {

// The bitmaps are locals of the test bodies, so they are gone before TearDown() stops the library
// they depend on.
class SheetBitmapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Graphics::start()); }
    void TearDown() override { Graphics::stop(); }
};

// Empty when every pixel is `inside` within the rectangle and `outside` elsewhere; else the first
// pixel that is not.
std::string firstPixelOff(const SheetBitmap& bitmap, const PixelRect& area, Rgb inside, Rgb outside)
{
    for (int y = 0; y < SheetBitmap::kHeight; ++y) {
        for (int x = 0; x < SheetBitmap::kWidth; ++x) {
            if (bitmap.pixel(x, y) != (area.contains(x, y) ? inside : outside))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return {};
}

// The second corner belongs to the rectangle, so x2 and y2 are border pixels themselves and not
// the first ones beyond it.
bool isBorder(const PixelRect& area, int x, int y)
{
    return area.contains(x, y) && (x == area.x1 || x == area.x2 || y == area.y1 || y == area.y2);
}

} // namespace

TEST_F(SheetBitmapTest, StartsWhiteAndFillsBothCornersIncluded)
{
    SheetBitmap bitmap;
    // With the same colour inside and outside, the rectangle plays no part and the whole sheet
    // must be white.
    EXPECT_EQ(firstPixelOff(bitmap, {}, kWhite, kWhite), "");
    // Both corners count: 48 - 35 + 1 = 14 columns and 36 - 15 + 1 = 22 rows.
    const PixelRect mark { 35, 15, 48, 36 };
    bitmap.fill(mark, kBlack);
    EXPECT_EQ(firstPixelOff(bitmap, mark, kBlack, kWhite), "");
}

TEST_F(SheetBitmapTest, OutlinesAreOnePixelWideOnTheCorners)
{
    SheetBitmap bitmap;
    const PixelRect box { 60, 100, 73, 121 };
    bitmap.outline(box, kBlack);
    // The window reaches 5 pixels past the box on each side (55 to 78, 95 to 126), so it catches a
    // line that is too thick, one that is misplaced and a filled interior.
    for (int y = 95; y < 127; ++y) {
        for (int x = 55; x < 79; ++x)
            ASSERT_EQ(bitmap.pixel(x, y), isBorder(box, x, y) ? kBlack : kWhite) << x << ", " << y;
    }
}

TEST_F(SheetBitmapTest, OutsideReadsWhiteAndTakesNoWrite)
{
    SheetBitmap bitmap;
    // On a black sheet, a white reading can only come from the rule for outside pixels, and a
    // white write that lands inside shows up in the final check.
    bitmap.clear(kBlack);
    for (const auto& [x, y] : { std::pair { -1, 0 }, { 0, -1 }, { 724, 5 }, { 5, 1024 }, { -3000, 99999 } }) {
        EXPECT_EQ(bitmap.pixel(x, y), kWhite) << x << ", " << y;
        bitmap.setPixel(x, y, kWhite);
    }
    EXPECT_EQ(firstPixelOff(bitmap, {}, kBlack, kBlack), "");
}

TEST_F(SheetBitmapTest, ComponentsComeBackScaledToTheFullRange)
{
    SheetBitmap bitmap;
    bitmap.setPixel(3, 4, { 255, 0, 255 });
    bitmap.setPixel(5, 6, { 0, 255, 0 });
    EXPECT_EQ(bitmap.pixel(3, 4), (Rgb { 255, 0, 255 }));
    EXPECT_EQ(bitmap.pixel(5, 6), (Rgb { 0, 255, 0 }));
    EXPECT_EQ(bitmap.pixel(7, 8), kWhite);
}

TEST_F(SheetBitmapTest, CopiesEveryPixel)
{
    SheetBitmap source;
    SheetBitmap target;
    const PixelRect area { 0, 1000, 723, 1023 };
    source.fill(area, kBlack);
    // This dot lies outside the copied black area, so it must turn white again: the copy replaces
    // white pixels too, not just the marks.
    target.setPixel(10, 10, kBlack);
    target.copyFrom(source);
    EXPECT_EQ(firstPixelOff(target, area, kBlack, kWhite), "");
}

TEST_F(SheetBitmapTest, BuiltInTextStaysInItsCellsOnATransparentBackground)
{
    SheetBitmap bitmap;
    bitmap.clear(kBlack);
    bitmap.drawText(100, 200, "W8", kWhite);
    int ink = 0;
    for (int y = 190; y < 220; ++y) {
        for (int x = 90; x < 130; ++x) {
            // Two characters in cells of 8 by 8 pixels: columns 100 to 115 and rows 200 to 207.
            const bool inCells = PixelRect { 100, 200, 115, 207 }.contains(x, y);
            const Rgb colour = bitmap.pixel(x, y);
            ASSERT_TRUE(colour == kBlack || (inCells && colour == kWhite)) << x << ", " << y;
            ink += colour == kWhite ? 1 : 0;
        }
    }
    // The loop above would also pass if nothing were drawn, hence this lower bound.
    EXPECT_GT(ink, 10);
}

TEST_F(SheetBitmapTest, ReadsOutRowsAsRgbWordsWithWhiteBeyondTheSheet)
{
    SheetBitmap bitmap;
    bitmap.setPixel(2, 1023, { 255, 0, 0 });
    // Rows 1022, 1023 and 1024 follow one another, 724 words each. The red pixel of row 1023 is
    // therefore word 724 + 2, and the third row lies below the sheet and reads white. The top byte
    // of each word is FF.
    const auto words = bitmap.rgbRows(1022, 3);
    ASSERT_EQ(words.size(), 3u * 724);
    EXPECT_EQ(words[724 + 2], 0xFFFF0000u);
    EXPECT_EQ(words[724 + 3], 0xFFFFFFFFu);
    EXPECT_EQ(words[2 * 724 + 2], 0xFFFFFFFFu);
}

TEST_F(SheetBitmapTest, SavesABmpAndReportsAFileItCannotWrite)
{
    ScopedCurrentFolder folder;
    SheetBitmap bitmap;
    ASSERT_TRUE(bitmap.saveBmp("Modèle.bmp"));
    EXPECT_EQ(ReadBytes("Modèle.bmp").substr(0, 2), "BM");

    EXPECT_FALSE(bitmap.saveBmp("missing/sheet.bmp"));
    std::filesystem::create_directory("folder.bmp");
    EXPECT_FALSE(bitmap.saveBmp("folder.bmp"));
    // /dev/full can be opened but refuses the data, so this failure shows only while writing,
    // unlike the two before it.
    std::filesystem::create_symlink("/dev/full", "full.bmp");
    EXPECT_FALSE(bitmap.saveBmp("full.bmp"));
}

TEST_F(SheetBitmapTest, WritesTheSameBytesAsTheLibrarysOwnBmpWriter)
{
    ScopedCurrentFolder folder;
    SheetBitmap bitmap;
    bitmap.outline({ 30, 100, 43, 121 }, kBlack);
    bitmap.fill({ 0, 1020, 5, 1023 }, { 200, 100, 50 });
    bitmap.setPixel(723, 0, { 10, 20, 30 });
    ASSERT_TRUE(bitmap.saveBmp("ours.bmp"));
    ASSERT_EQ(save_bitmap("library.bmp", bitmap.handle(), nullptr), 0);
    const std::string ours = ReadBytes("ours.bmp");
    // A 54-byte header, then 3 bytes a pixel. A row takes 724 * 3 = 2172 bytes, already a multiple
    // of 4, so BMP adds no padding.
    EXPECT_EQ(ours.size(), 54u + 724 * 3 * 1024);
    // Compared inside EXPECT_TRUE so that a failure does not print two files of over 2 MB.
    EXPECT_TRUE(ours == ReadBytes("library.bmp"));
}
