#include "platform/workbook/UserLocale.h"
#include "shared/WindowedProgram.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Qt's application object has fontconfig load its configuration, which fontconfig keeps for the life
// of the process; the leak checker of the sanitizer build would report it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

// A French desktop: Qt's application object takes the C library's locale from it, and the program
// must still write 12.5 as a file reader reads it, while it shows the user's decimal comma. The
// test runs in a process of its own, which makes the one application object the program makes.
TEST(WindowedProgram, WritesNumbersInTheCLocaleAndShowsTheUsersDecimalSeparator)
{
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    char name[] = "tarvel-marks";
    char* argv[] = { name, nullptr };
    std::string written;
    std::string shownSeparator;
    const int status = RunWindowedProgram(1, argv, { "tarvel-marks", "Tarvel", "", {}, [&](const auto&) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 12.5);
        written = text;
        shownSeparator = userDecimalSeparator();
        return 0;
    } });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(written, "12.5");
    EXPECT_EQ(shownSeparator, ",") << "the locale fr_FR.UTF-8 is needed; scripts/setup.sh generates it";
}
