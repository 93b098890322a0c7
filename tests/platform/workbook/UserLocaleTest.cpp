#include "platform/workbook/FreeXlSheetReader.h"
#include "platform/workbook/SheetWorkbook.h"
#include "platform/workbook/UserLocale.h"

#include "support/CurrentFolder.h"
#include "support/ScopedEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

// The C library keeps the search path of every locale it loads through LOCPATH and never frees it.
// Only this test sets LOCPATH, so the leak checker of the sanitizer build is told to pass over it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}

// The build machine has only the C locales installed, so the test compiles a French one of its own
// into a private folder and points the C library at it.
TEST(UserLocale, FractionsTakeTheDecimalSeparatorOfTheUsersNumericLocale)
{
    ScopedCurrentFolder folder;
    ASSERT_EQ(std::system("localedef -i fr_FR -f UTF-8 ./fr_FR.UTF-8 >/dev/null 2>&1"), 0)
        << "localedef and the locale sources (Debian package locales) are needed";
    ScopedEnvironment environment;
    environment.set("LOCPATH", folder.path().c_str());
    environment.set("LC_ALL", nullptr);
    environment.set("LANG", "C");

    environment.set("LC_NUMERIC", "fr_FR.UTF-8");
    EXPECT_EQ(userDecimalSeparator(), ",");
    FreeXlSheetReader reader;
    SheetWorkbook workbook(reader);
    ASSERT_TRUE(workbook.openWorkbook(TEST_DATA_DIR "/cells.xls").ok());
    std::string text;
    ASSERT_TRUE(workbook.cellText("C1", text).ok());
    EXPECT_EQ(text, "2,5");

    environment.set("LC_NUMERIC", "C");
    EXPECT_EQ(userDecimalSeparator(), ".");
    environment.set("LC_NUMERIC", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(userDecimalSeparator(), ".");
}
