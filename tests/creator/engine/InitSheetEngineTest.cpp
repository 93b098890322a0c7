#include "EngineFixture.h"

#include "platform/text/Cp1252.h"

TEST(InitSheetEngine, AMissingFontIsReportedInTheUsersLanguage)
{
    struct Case {
        const char* code;
        const char* text;
        const char* caption;
    };
    for (const Case c : { Case { "FR", "Impossible d'ouvrir Times.ttf", "Erreur" },
             Case { "EN", "Unable to open Times.ttf", "Error" }, Case { "ES", "Imposible abrir Times.ttf", "Error" } }) {
        ScopedCurrentFolder folder;
        std::filesystem::copy_file(TIMES_TTF_SOURCE, "Times.TTF");
        LanguageCode language;
        language.assign(c.code);
        SheetSettings settings;
        RecordingMessages messages;
        SheetEngine engine(settings, language, messages);
        EXPECT_FALSE(engine.InitSheetEngine()) << c.code;
        EXPECT_FALSE(engine.isStarted());
        EXPECT_EQ(messages.shown, (std::vector<RecordedMessage> { { c.text, c.caption } })) << c.code;

        std::filesystem::rename("Times.TTF", "times.ttf");
        EXPECT_TRUE(engine.InitSheetEngine()) << c.code;
        EXPECT_EQ(engine.m_bMarksMade, 0);
    }
}
