#pragma once
// How the command-line tools open a project: they change into the project's folder (so that its
// font, students file and images are found by relative names, as in Ordalon), choose the language
// (the option, else language.cfg of that folder, else English), load the project file and name the
// models after the project. A project that cannot be opened or has unreadable lines is reported
// and gives nothing.

#include "creator/engine/SheetSettings.h"
#include "platform/messages/MessageSink.h"

#include <filesystem>
#include <optional>
#include <string>

struct ToolProject {
    LanguageCode language;
    SheetSettings settings;
};

std::optional<ToolProject> OpenToolProject(const std::filesystem::path& project, const std::optional<std::string>& language,
    MessageSink& messages);
