#pragma once
// How the command-line tools open a project: they change into the project's folder (so that its
// font, students file and images are found by relative names, as in Ordalon), choose the language
// (the option, else language.cfg of that folder, else English), load the project file and name the
// models after the project. A project that cannot be opened or has unreadable lines is reported
// to the tool's messages and gives nothing.

#include "creator/engine/SheetSettings.h"
#include "platform/messages/MessageSink.h"

#include <filesystem>
#include <optional>
#include <string>

struct ToolProject {
    LanguageCode language;
    SheetSettings settings;
};

class ToolProjectOpener {
public:
    explicit ToolProjectOpener(MessageSink& messages)
        : m_messages(messages)
    {
    }

    std::optional<ToolProject> open(const std::filesystem::path& project,
        const std::optional<std::string>& language) const;

private:
    MessageSink& m_messages;
};
