#pragma once
// A fresh empty folder that is the current folder for the life of the object, since the programs
// read and write their files by relative names. The previous current folder comes back afterwards.

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

class ScopedCurrentFolder {
public:
    ScopedCurrentFolder()
        : m_previous(std::filesystem::current_path())
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "folder";
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        // The process id keeps apart the same test run from two checkouts at once.
        m_path = std::filesystem::temp_directory_path() / "ordalon-tests" / (name + "." + std::to_string(::getpid()));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    ~ScopedCurrentFolder()
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};
