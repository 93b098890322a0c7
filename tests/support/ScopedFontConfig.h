#pragma once
// For the life of the object, fontconfig knows only the fonts of the folders given, with the
// system's own rules (its aliases, Times New Roman's metric twins among them): FONTCONFIG_FILE
// names a configuration of those folders, which the sheet engine reads afresh at each start, in
// this process and in the programs that it starts. With no folder, a missing "times.ttf" shows what
// a system without Times New Roman shows. Its cache folder is open to every user, since a program
// started under another user reads the same configuration and must write its cache there too.

#include "support/ScopedEnvironment.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

class ScopedFontConfig {
public:
    explicit ScopedFontConfig(const std::vector<std::filesystem::path>& fontFolders = {})
        : m_folder(std::filesystem::temp_directory_path() / ("ordalon-fonts." + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_folder / "cache");
        std::filesystem::permissions(m_folder / "cache", std::filesystem::perms::all);
        const std::filesystem::path file = m_folder / "fonts.conf";
        std::ofstream out(file);
        out << "<?xml version=\"1.0\"?>\n<fontconfig>\n";
        for (const auto& folder : fontFolders)
            out << "  <dir>" << folder.string() << "</dir>\n";
        out << "  <cachedir>" << (m_folder / "cache").string() << "</cachedir>\n"
            << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
        out.close();
        m_environment.set("FONTCONFIG_FILE", file.c_str());
    }
    ~ScopedFontConfig()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    ScopedFontConfig(const ScopedFontConfig&) = delete;
    ScopedFontConfig& operator=(const ScopedFontConfig&) = delete;

private:
    std::filesystem::path m_folder;
    ScopedEnvironment m_environment;
};
