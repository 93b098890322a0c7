#include "platform/text/WorkingFolder.h"

#include "platform/text/FileNames.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// HOME and XDG_CONFIG_HOME point into the test's folder for the life of the object.
class ScopedHome {
public:
    explicit ScopedHome(const fs::path& home)
    {
        m_environment.set("HOME", home.c_str());
        m_environment.set("XDG_CONFIG_HOME", nullptr);
    }

private:
    ScopedEnvironment m_environment;
};

} // namespace

TEST(WorkingFolder, IsOrdalonInTheDocumentsFolderThatTheDesktopNamesElseInTheHomeFolder)
{
    const struct {
        const char* name;
        std::optional<std::string> userDirs; // the desktop's list of user folders, when there is one
        fs::path expected;                  // below the home folder
    } cases[] = {
        { "Documents", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "Documents/Ordalon" },
        { "a renamed documents folder", "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n", "Mes documents/Ordalon" },
        { "no list of user folders", std::nullopt, "Ordalon" },
    };
    for (const auto& c : cases) {
        // Declared before `user`, so the environment is restored before this temporary home goes
        // away.
        ScopedCurrentFolder home;
        const ScopedHome user(home.path());
        if (c.userDirs) {
            // Relative names work here because the temporary home is also the current folder.
            fs::create_directory(".config");
            WriteBytes(".config/user-dirs.dirs", *c.userDirs);
        }
        // "$HOME/Mes documents" must give the home folder plus "Mes documents/Ordalon"; without a
        // list it is "Ordalon" directly below the home.
        EXPECT_EQ(filenames::installedWorkingFolder(), home.path() / c.expected) << c.name;
        EXPECT_FALSE(fs::exists(home.path() / c.expected)) << "asking does not make it";
    }
}

// The build folder can be written, so the programs built there keep working where they are started.
TEST(WorkingFolder, AProgramWhoseFolderCanBeWrittenStaysWhereItIs)
{
    // Makes the current folder differ from the program's own, so the last check can tell that
    // enterWorkingFolder() did not move into either.
    ScopedCurrentFolder folder;
    EXPECT_FALSE(filenames::programFolderIsReadOnly());
    EXPECT_EQ(filenames::filesFolder(), filenames::programFolder());
    EXPECT_FALSE(filenames::enterWorkingFolder());
    EXPECT_EQ(fs::current_path(), folder.path());
}
