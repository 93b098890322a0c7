/*
 * Checks where an installed program keeps its files and that a program in a writable folder stays
 * where it is. The first test gives each case its own home folder through the environment, with or
 * without the desktop's list of user folders. Asking for the folder must not create it;
 * enterWorkingFolder() is the call that could move the program.
 */
#include "platform/text/WorkingFolder.h"

#include "platform/text/FileNames.h"
#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// HOME and XDG_CONFIG_HOME point into the test's folder for the life of the object.
class ScopedHome {
public:
    // Both values are saved before either is changed. Without XDG_CONFIG_HOME, the configuration
    // folder is .config below the new home, where the test writes its list.
    explicit ScopedHome(const fs::path& home)
    {
        save("HOME", m_home);
        save("XDG_CONFIG_HOME", m_config);
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    ~ScopedHome()
    {
        restore("HOME", m_home);
        restore("XDG_CONFIG_HOME", m_config);
    }

private:
    // Leaves `value` empty when the variable is not set. The text is copied because the pointer
    // may not survive the later setenv().
    static void save(const char* name, std::optional<std::string>& value)
    {
        if (const char* text = std::getenv(name))
            value = text;
    }
    // Removes a variable that was not set before; setting it to an empty text would not be the
    // same state.
    static void restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::optional<std::string> m_home;
    std::optional<std::string> m_config;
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
