/*
 * Opens a project in steps that depend on one another: the folder is changed first, the language
 * chosen next, and the settings are filled with that language's defaults before the file is loaded
 * over them. A failure is shown in the chosen language and ends the opening, but the process stays
 * in the new folder.
 */
#include "creator/batch/ToolProject.h"

#include "creator/batch/BatchTexts.h"
#include "creator/engine/EngineTexts.h"
#include "creator/engine/ProjectFile.h"
#include "platform/text/FileNames.h"
#include "shared/ErrorMessage.h"
#include "shared/LanguageFile.h"

#include <system_error>

std::optional<ToolProject> ToolProjectOpener::open(const std::filesystem::path& project,
    const std::optional<std::string>& language) const
{
    const std::filesystem::path projectFile = project.filename();
    const std::string projectName = filenames::windows1252Name(projectFile);
    std::error_code folderError;
    // A bare "exam.ini" has no parent folder and is loaded where the process already stands. For
    // "tests/exam.ini" the process moves into tests and loads "exam.ini" there.
    if (project.has_parent_path())
        std::filesystem::current_path(project.parent_path(), folderError);

    ToolProject opened;
    if (language)
        opened.language.assign(*language);
    else
        ReadLanguageCode(opened.language);
    // Checked before the file is opened: a name whose letters its files cannot hold would share
    // them with another project's.
    if (const auto letters = LettersFileNamesCannotHold(projectFile.string()); !letters.empty()) {
        showError(m_messages, ProjectNameLettersText(opened.language, letters), opened.language);
        return std::nullopt;
    }
    opened.settings = DefaultSheetSettings(opened.language);
    // When the folder could not be entered, an empty load stands in, so that a file of the same
    // name in the starting folder is not taken for the project.
    const ProjectLoad load = folderError ? ProjectLoad {} : LoadProjectFile(projectFile, opened.settings);
    if (!load.opened) {
        showError(m_messages, std::string(ProjectFileOpenErrorText(opened.language)) + " " + projectName, opened.language);
        return std::nullopt;
    }
    // One unread line is enough to refuse the project, rather than run with a setting left at its
    // default.
    if (!load.unreadLines.empty()) {
        showError(m_messages, ProjectLinesText(opened.language, projectName, load.unreadLines), opened.language);
        return std::nullopt;
    }
    opened.settings.m_strProjectName = ProjectNameFromPath(projectName);
    DeriveModelNames(opened.settings, opened.language);
    return opened;
}
