/*
 * Checks the writing of a sheet straight from its pixels to a file in the chosen format. SetUp
 * renders and marks a sheet, writeAs hands its pixels to WriteSheetImage, and differenceFromSheet
 * compares the file with the sheet still held by m_engine. The tests cover each converted format,
 * plain BMP output and a save that fails, and check that a conversion leaves no BMP behind.
 */
#include "EngineFixture.h"
#include "SheetComparison.h"

#include "creator/engine/SheetImageFile.h"
#include "creator/engine/OutputFormat.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"

#include "support/ImagePixels.h"

#include <QImage>

namespace {

namespace fs = std::filesystem;

class SheetImageFileTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_settings.m_strTitle = "Export";
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        m_engine.MarkAnswerAt(400, 500);
    }
    // format must be a setting that OutputFormatFor knows, as its result is dereferenced at once.
    // The extension comes from the format, so baseName carries none.
    bool writeAs(int format, const std::string& baseName)
    {
        return WriteSheetImage(m_engine.m_pSheet->pixels(), baseName, *OutputFormatFor(format)).ok();
    }
    // Empty when the file holds the engine's sheet pixel for pixel, as Qt's own decoders read it: a
    // reader other than the library that wrote the file, as any viewer or scanner software would be.
    std::string differenceFromSheet(const fs::path& file)
    {
        // Formats may decode to different pixel layouts; RGB32 brings them to one, with the opaque
        // alpha that qRgb also gives. A file that cannot be read stays a null image through the
        // conversion.
        const QImage image = QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
        if (image.isNull())
            return "not readable";
        if (image.width() != SheetBitmap::kWidth || image.height() != SheetBitmap::kHeight)
            return "wrong size";
        for (int y = 0; y < SheetBitmap::kHeight; ++y) {
            for (int x = 0; x < SheetBitmap::kWidth; ++x) {
                const Rgb expected = m_engine.m_pSheet->pixel(x, y);
                const QRgb rgb = qRgb(expected.red, expected.green, expected.blue);
                if (image.pixel(x, y) != rgb)
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
        return {};
    }
};

} // namespace

TEST_F(SheetImageFileTest, EveryFormatReadsBackUnderItsExtensionAndNoBmpIsLeft)
{
    for (const OutputFormat& format : kOutputFormats) {
        if (!format.conversion)
            continue;
        const std::string extension(format.extension);
        EXPECT_TRUE(writeAs(format.setting, std::string("Modèle"_w1252))) << extension;
        const fs::path output = std::string("Modèle") + extension;
        EXPECT_FALSE(fs::exists("Modèle.bmp")) << extension;
        if (*format.conversion != ImageFormat::Jpeg) {
            EXPECT_EQ(differenceFromSheet(output), "") << extension;
        } else {
            // JPEG is lossy, so only the black mark made in SetUp and the width are checked.
            const ImagePixels image(output);
            ASSERT_TRUE(image.isLoaded());
            EXPECT_EQ(image.rgb(400, 500), 0x000000u);
            EXPECT_EQ(image.width(), SheetBitmap::kWidth);
        }
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(SheetImageFileTest, BmpOutputWritesTheBmpItself)
{
    EXPECT_TRUE(writeAs(0, "00000001"));
    EXPECT_EQ(differenceFromSheet("00000001.bmp"), "");
    EXPECT_TRUE(m_messages.shown.empty());
    // The new BMP and the one entry the folder held before it, so no temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

TEST_F(SheetImageFileTest, ASaveThatFailsLeavesNoBmp)
{
    // A folder under the output name makes the save fail.
    fs::create_directory("42.tiff");
    EXPECT_FALSE(writeAs(2, "42"));
    EXPECT_FALSE(fs::exists("42.bmp"));
}
