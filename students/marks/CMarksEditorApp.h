#pragma once
// The marks editor as a program of its own, so that a teacher reaches it without Tarvel's main
// dialog, whose button for it stays hidden: it sets up Tarvel's look and resources, reads the
// language code from language.cfg in the current folder as Tarvel does, runs the editor modally and
// ends when it closes. The final report goes to this program's own folder.

#include <filesystem>
#include <optional>

class CMarksEditorApp {
public:
    // Runs the program, with `file` read at once when there is one. False, as the application has
    // no message loop of its own once the dialog has closed.
    bool InitInstance(std::optional<std::filesystem::path> file = std::nullopt);
};
