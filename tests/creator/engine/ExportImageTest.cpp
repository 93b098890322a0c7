/*
 * Checks the step that turns a sheet saved as BMP into the chosen output format. SetUp renders and
 * marks a sheet, writeBmp saves it, exportAs converts it, and differenceFromSheet compares the
 * result with the sheet still held by m_engine. The tests follow what becomes of the BMP and which
 * messages reach m_messages, first for exports that work, then for a load or a save that fails.
 */
#include "EngineFixture.h"
#include "SheetComparison.h"

#include "creator/engine/ImageExporter.h"
#include "creator/engine/OutputFormat.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"

#include "support/FileContents.h"
#include "support/ImagePixels.h"

#include <QImage>

namespace {

namespace fs = std::filesystem;

class ExportImageTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_settings.m_strTitle = "Export";
        ASSERT_TRUE(m_engine.RenderSheet(-1));
        // The mark gives (400, 500) a known colour, black, which the JPEG check looks for.
        m_engine.MarkAnswerAt(400, 500);
    }
    void writeBmp(const std::string& baseName) { ASSERT_TRUE(m_engine.m_pSheet->saveBmp(baseName + ".bmp")); }
    // format must be a setting that OutputFormatFor knows, as its result is dereferenced at once.
    // For a conversion, the BMP must already stand under the same base name.
    bool exportAs(int format, const std::string& baseName, ImageKind kind)
    {
        ImageExporter exporter(*OutputFormatFor(format), m_language, m_messages);
        return exporter.ExportImage(baseName + ".bmp", baseName, kind);
    }
    // Empty when the file holds the engine's sheet pixel for pixel, as Qt's own decoders read it: a
    // reader other than the library that wrote the file, as any viewer or scanner software would be.
    std::string differenceFromSheet(const fs::path& file)
    {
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
    std::vector<RecordedMessage> conversionError(const char* extension)
    {
        return { { std::string("Error during conversion in ") + extension, "Error" } };
    }
};

} // namespace

TEST_F(ExportImageTest, EveryFormatReadsBackUnderItsExtensionAndTheBmpIsGone)
{
    for (const OutputFormat& format : kOutputFormats) {
        if (!format.conversion)
            continue;
        const std::string extension(format.extension);
        writeBmp("Modèle");
        // The exporter gets the name in Windows-1252, while the files on disk are looked up under
        // the UTF-8 spelling.
        EXPECT_TRUE(exportAs(format.setting, std::string("Modèle"_w1252), ImageKind::Model)) << extension;
        const fs::path output = std::string("Modèle") + extension;
        EXPECT_FALSE(fs::exists("Modèle.bmp")) << extension;
        if (*format.conversion != ImageFormat::Jpeg) {
            EXPECT_EQ(differenceFromSheet(output), "") << extension;
        } else {
            // JPEG is lossy, so an exact comparison would fail; one marked pixel and the width
            // stand for the whole sheet.
            const ImagePixels image(output);
            ASSERT_TRUE(image.isLoaded());
            EXPECT_EQ(image.rgb(400, 500), 0x000000u);
            EXPECT_EQ(image.width(), SheetBitmap::kWidth);
        }
    }
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(ExportImageTest, BmpOutputKeepsTheBmpAndNeverTouchesTheImageLibrary)
{
    writeBmp("00000001");
    EXPECT_TRUE(exportAs(0, "00000001", ImageKind::Copy));
    EXPECT_EQ(differenceFromSheet("00000001.bmp"), "");
    // A missing BMP would fail to load; with BMP output nothing tries.
    EXPECT_TRUE(exportAs(0, "absent", ImageKind::Copy));
    EXPECT_TRUE(m_messages.shown.empty());
    // The BMP and the one entry the folder held before it: the export of "absent" created nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

TEST_F(ExportImageTest, ABmpThatDoesNotLoadIsReportedOnceAndKeptOnlyForACopy)
{
    for (const ImageKind kind : { ImageKind::Model, ImageKind::Copy }) {
        m_messages.shown.clear();
        // Written again on each turn, because the failed export of a Model deletes it.
        WriteBytes("42.bmp", "BM but nothing else");
        EXPECT_FALSE(exportAs(4, "42", kind));
        EXPECT_EQ(m_messages.shown, conversionError(".png"));
        EXPECT_EQ(fs::exists("42.bmp"), kind == ImageKind::Copy);
        EXPECT_FALSE(fs::exists("42.png"));
    }
}

TEST_F(ExportImageTest, ASaveThatFailsIsReportedOnceAndTheBmpIsDeleted)
{
    // A folder that already bears the output name makes the save fail after the BMP has loaded.
    fs::create_directory("42.tiff");
    writeBmp("42");
    EXPECT_FALSE(exportAs(2, "42", ImageKind::Copy));
    EXPECT_EQ(m_messages.shown, conversionError(".tiff"));
    // A BMP that does not load is kept for a Copy, but one whose conversion cannot be saved is
    // deleted even then.
    EXPECT_FALSE(fs::exists("42.bmp"));
}
