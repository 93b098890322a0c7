/*
 * Takes a blank sheet's BMP bytes through ImageFile to a PNG and reads the pixels back, then tries
 * loads and saves that must fail. The fixture starts Graphics before the image library and stops
 * them in reverse order around each test.
 */
#include "platform/gfx/Graphics.h"
#include "platform/gfx/SheetBitmap.h"
#include "platform/gfx/SheetPixels.h"
#include "platform/image/ImageFile.h"

#include "support/CurrentFolder.h"
#include "support/ImagePixels.h"

#include <gtest/gtest.h>

namespace {

class ImageFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Graphics::start());
        ImageFile::startLibrary();
    }
    void TearDown() override
    {
        ImageFile::stopLibrary();
        Graphics::stop();
    }
    ScopedCurrentFolder m_folder;
};

} // namespace

TEST_F(ImageFileTest, ConvertsTheBmpOfASheetTopRowFirst)
{
    SheetBitmap sheet;
    // Opposite corners get different colours, so swapped rows show: BMP files usually store the
    // bottom row first. Red also shows exchanged channels, as it would read back as 0x0000FF.
    sheet.setPixel(0, 0, kBlack);
    sheet.setPixel(723, 1023, { 255, 0, 0 });
    ImageFile converted;
    ASSERT_TRUE(converted.loadEncoded(sheet.pixels().bmpBytes(), ImageFormat::Bmp));
    ASSERT_TRUE(converted.save("sheet.png", ImageFormat::Png).ok());

    const ImagePixels image("sheet.png");
    ASSERT_TRUE(image.isLoaded());
    EXPECT_EQ(image.width(), 724);
    EXPECT_EQ(image.height(), 1024);
    EXPECT_EQ(image.rgb(0, 0), 0x000000u);
    EXPECT_EQ(image.rgb(1, 0), 0xFFFFFFu);
    EXPECT_EQ(image.rgb(723, 1023), 0xFF0000u);
}

TEST_F(ImageFileTest, ReportsWhatItCannotLoadOrSave)
{
    ImageFile image;
    EXPECT_FALSE(image.loadEncoded({}, ImageFormat::Bmp));
    const std::string garbage = "not an image at all";
    EXPECT_FALSE(image.loadEncoded({ garbage.begin(), garbage.end() }, ImageFormat::Bmp));
    // Neither failed load leaves an image behind, so the save that follows has nothing to write.
    EXPECT_FALSE(image.isLoaded());
    EXPECT_FALSE(image.save("never.png", ImageFormat::Png).ok());

    SheetBitmap sheet;
    // The same object must still load after its failures, and save after the missing folder
    // refused it.
    ASSERT_TRUE(image.loadEncoded(sheet.pixels().bmpBytes(), ImageFormat::Bmp));
    EXPECT_FALSE(image.save("missing/sheet.png", ImageFormat::Png).ok());
    EXPECT_TRUE(image.save("sheet.png", ImageFormat::Png).ok());
}
