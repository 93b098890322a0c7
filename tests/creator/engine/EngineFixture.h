#pragma once
// A sheet engine started in a fresh current folder that holds "times.ttf", with the messages and
// the progress it reports kept for the test to read.

#include "creator/engine/ProgressSink.h"
#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetSettings.h"
#include "platform/messages/MessageSink.h"

#include "support/CurrentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

struct RecordedMessage {
    std::string text;
    std::string caption;
    bool operator==(const RecordedMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const RecordedMessage& message)
{
    return out << '"' << message.text << "\" / \"" << message.caption << '"';
}

class RecordingMessages : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override
    {
        EXPECT_EQ(icon, MessageIcon::Error) << "every message of the engine is an error: " << text;
        shown.push_back({ std::string(text), std::string(caption) });
    }
    std::vector<RecordedMessage> shown;
};

class RecordingProgress : public ProgressSink {
public:
    void setRange(int maximum) override { range = maximum; }
    void setPosition(int position, std::string_view fileName, bool written) override
    {
        this->position = position;
        if (position > 0)
            (written ? filesWritten : filesFailed).push_back(std::string(fileName));
    }
    int range = -1;
    int position = -1;
    std::vector<std::string> filesWritten;
    std::vector<std::string> filesFailed;
};

class EngineFixture : public ::testing::Test {
protected:
    // The engine starts before the members of derived fixtures, so that they may hold bitmaps.
    EngineFixture()
    {
        m_language.assign("EN");
        std::filesystem::copy_file(TIMES_TTF_SOURCE, "times.ttf");
        m_settings = DefaultSheetSettings(m_language);
        m_started = m_engine.InitSheetEngine();
    }
    void SetUp() override { ASSERT_TRUE(m_started); }

    ScopedCurrentFolder m_folder;
    LanguageCode m_language;
    SheetSettings m_settings;
    RecordingMessages m_messages;
    SheetEngine m_engine { m_settings, m_language, m_messages };
    bool m_started = false;
};
