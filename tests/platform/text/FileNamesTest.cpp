/*
 * Checks that Windows-1252 names become UTF-8 on disk and back, and how the program's folder and
 * the last part of a path are found.
 */
#include "platform/text/FileNames.h"

#include "support/CurrentFolder.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

TEST(FileNames, Windows1252NamesAreUtf8OnDisk)
{
    ScopedCurrentFolder folder;
    WriteBytes(filenames::nativePath("\xE9tudiants.txt"), "x");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "étudiants.txt"));
    EXPECT_EQ(filenames::windows1252Name("étudiants.txt"), "\xE9tudiants.txt");
}

TEST(FileNames, FileNamePartFollowsTheLastSeparator)
{
    EXPECT_EQ(filenames::fileNamePart("/home/prof/Exam.ini.ini"), "Exam.ini.ini");
    EXPECT_EQ(filenames::fileNamePart("Exam.ini"), "Exam.ini");
    // A path that ends in a separator has an empty name part.
    EXPECT_EQ(filenames::fileNamePart("/home/prof/"), "");
}

TEST(FileNames, ProgramFolderHoldsTheRunningTest)
{
    // Relies on the test program being called platform_text_tests.
    EXPECT_TRUE(std::filesystem::exists(filenames::programFolder() / "platform_text_tests"));
}
