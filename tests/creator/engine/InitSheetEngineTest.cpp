#include "EngineFixture.h"

#include "platform/text/Cp1252.h"
#include "support/ScopedFontConfig.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

TEST(InitSheetEngine, AMissingFontIsReportedInTheUsersLanguage)
{
    // Leaves fontconfig without fonts, so that only a file in the current folder can supply one.
    const ScopedFontConfig noSystemFonts;
    struct Case {
        const char* code;
        const char* text;
        const char* caption;
    };
    for (const Case c : { Case { "FR", "Impossible d'ouvrir Times.ttf", "Erreur" },
             Case { "EN", "Unable to open Times.ttf", "Error" }, Case { "ES", "Imposible abrir Times.ttf", "Error" } }) {
        ScopedCurrentFolder folder;
        // The same font under a name in another case, which must not be found where file names are
        // case-sensitive.
        std::filesystem::copy_file(TIMES_TTF_SOURCE, "Times.TTF");
        LanguageCode language;
        language.assign(c.code);
        SheetSettings settings;
        RecordingMessages messages;
        SheetEngine engine(settings, language, messages);
        EXPECT_FALSE(engine.InitSheetEngine()) << c.code;
        EXPECT_FALSE(engine.isStarted());
        EXPECT_EQ(messages.shown, (std::vector<RecordedMessage> { { c.text, c.caption } })) << c.code;

        // The same engine object is started again: a failed start must not prevent a later one.
        std::filesystem::rename("Times.TTF", "times.ttf");
        EXPECT_TRUE(engine.InitSheetEngine()) << c.code;
        EXPECT_EQ(engine.m_bMarksMade, 0);
    }
}

// A "times.ttf" that is no font file is refused at once: a folder would throw from deep in the
// stream library, a pipe would wait for a writer for ever, /dev/zero would fill the memory.
TEST(InitSheetEngine, AFontNameThatIsNoRegularFileGivesTheMissingFontMessage)
{
    const ScopedFontConfig noSystemFonts;
    struct Case {
        const char* name;
        void (*make)();
    };
    const Case cases[] = {
        { "folder", [] { std::filesystem::create_directory("times.ttf"); } },
        { "named pipe", [] { ASSERT_EQ(mkfifo("times.ttf", 0600), 0); } },
        { "link to /dev/zero", [] { std::filesystem::create_symlink("/dev/zero", "times.ttf"); } },
    };
    for (const Case& c : cases) {
        ScopedCurrentFolder folder;
        c.make();
        LanguageCode language;
        language.assign("EN");
        SheetSettings settings;
        RecordingMessages messages;
        SheetEngine engine(settings, language, messages);
        EXPECT_FALSE(engine.InitSheetEngine()) << c.name;
        EXPECT_EQ(messages.shown, (std::vector<RecordedMessage> { { "Unable to open Times.ttf", "Error" } })) << c.name;
    }
}

namespace {

// Every pixel of the sheet with its TrueType texts (title, student label), row by row.
std::vector<Rgb> RenderedPixels(SheetEngine& engine, SheetSettings& settings)
{
    settings.m_strTitle = "Chimie organique";
    EXPECT_TRUE(engine.RenderSheet(42, "Élodie LEFÈVRE"_w1252));
    std::vector<Rgb> pixels;
    for (int y = 0; y < SheetBitmap::kHeight; ++y) {
        for (int x = 0; x < SheetBitmap::kWidth; ++x)
            pixels.push_back(engine.m_pSheet->pixel(x, y));
    }
    return pixels;
}

} // namespace

// An installed program has no "times.ttf" beside it; the system's Times New Roman, as fontconfig
// resolves it from the Liberation fonts, must draw the very same sheet.
TEST(InitSheetEngine, WithoutTimesTtfTheSystemsTimesNewRomanDrawsTheSameSheet)
{
    const ScopedFontConfig liberationOnly({ std::filesystem::path(TIMES_TTF_SOURCE).parent_path() });
    ScopedCurrentFolder folder;
    LanguageCode language;
    language.assign("FR");
    SheetSettings settings = DefaultSheetSettings(language);
    RecordingMessages messages;
    SheetEngine engine(settings, language, messages);

    std::filesystem::copy_file(TIMES_TTF_SOURCE, "times.ttf");
    ASSERT_TRUE(engine.InitSheetEngine());
    const std::vector<Rgb> withTimesTtf = RenderedPixels(engine, settings);
    // Ends the first start, so that the next one looks for a font again now that the file is gone.
    engine.ShutdownSheetEngine();

    std::filesystem::remove("times.ttf");
    ASSERT_TRUE(engine.InitSheetEngine());
    const std::vector<Rgb> withSystemFont = RenderedPixels(engine, settings);
    EXPECT_TRUE(messages.shown.empty());
    // Fatal, because std::mismatch below reads as many pixels from the second list as the first
    // one holds.
    ASSERT_EQ(withSystemFont.size(), withTimesTtf.size());
    const auto difference = std::mismatch(withTimesTtf.begin(), withTimesTtf.end(), withSystemFont.begin());
    // The pixels are listed row by row, so the remainder by the width is x and the quotient is y.
    const auto at = difference.first - withTimesTtf.begin();
    EXPECT_EQ(difference.first, withTimesTtf.end())
        << "first difference at (" << at % SheetBitmap::kWidth << ", " << at / SheetBitmap::kWidth << ")";
}
