/*
 * Reads and writes language.cfg in the current folder, with a fresh folder for each case so that
 * no file is left from the one before. Reading must give a usable code whatever state the file is
 * in, with English standing in for a missing or blank one.
 */
#include "shared/LanguageFile.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct FileCase {
    std::optional<std::string> content; // none: no file
    bool readOnly;
    const char* expected;
};

} // namespace

TEST(LanguageFile, ReadsTheFirstWordOrEnglish)
{
    const FileCase cases[] = {
        { "FR", false, "FR" },
        { "ES\r\n", false, "ES" },
        { "  fr  ", false, "fr" },
        { "FRENCH", false, "FRE" },
        { "", false, "EN" },
        { " \r\n", false, "EN" },
        { std::nullopt, false, "EN" },
        { "FR", true, "EN" },
    };
    for (const auto& c : cases) {
        ScopedCurrentFolder folder;
        if (c.content) {
            WriteBytes("language.cfg", *c.content);
            // The owner may still read the file, yet EN is expected: a file that cannot be written
            // counts as one that does not open.
            if (c.readOnly)
                std::filesystem::permissions("language.cfg", std::filesystem::perms::owner_read);
        }
        LanguageCode code;
        // Starting from XX shows that the code is set even when there is no file.
        code.assign("XX");
        ReadLanguageCode(code);
        EXPECT_EQ(code.view(), c.expected) << c.content.value_or("(no file)");
        EXPECT_EQ(LanguageFileOpens(), c.content && !c.readOnly);
    }
}

TEST(LanguageFile, WritesExactlyTheCode)
{
    ScopedCurrentFolder folder;
    ASSERT_TRUE(WriteLanguageFile("FR"));
    EXPECT_EQ(ReadBytes("language.cfg"), "FR");
}

TEST(LanguageFile, AFolderThatRefusesTheFileIsReported)
{
    ScopedCurrentFolder folder;
    // A folder of that name cannot be opened for writing, whatever rights the user has.
    std::filesystem::create_directory("language.cfg");
    EXPECT_FALSE(WriteLanguageFile("FR"));
}
