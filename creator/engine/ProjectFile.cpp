#include "creator/engine/ProjectFile.h"

#include "creator/engine/LeadingInteger.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/TextFile.h"

#include <cerrno>
#include <climits>
#include <functional>

namespace {

constexpr int kLineCount = 9;

std::optional<int> intLine(std::string_view line)
{
    const auto value = LeadingInteger(line);
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(*value);
}

// How each line of the file goes into the settings; false when the line is not a number.
using LineReader = std::function<bool(const std::string&, SheetSettings&)>;

LineReader intInto(int SheetSettings::*member)
{
    return [member](const std::string& line, SheetSettings& settings) {
        const auto value = intLine(line);
        if (value)
            settings.*member = *value;
        return value.has_value();
    };
}

LineReader textInto(std::string SheetSettings::*member)
{
    return [member](const std::string& line, SheetSettings& settings) {
        settings.*member = line;
        return true;
    };
}

// The answer count is read as a number and written back in decimal, so "05" comes back as "5".
bool answerCountInto(const std::string& line, SheetSettings& settings)
{
    const auto value = intLine(line);
    if (value)
        settings.m_strAnswerCount = std::to_string(*value);
    return value.has_value();
}

} // namespace

ProjectSave SaveProjectFile(const SheetSettings& settings)
{
    const std::string lines = std::to_string(settings.m_nQuestionCount) + "\n" + settings.m_strAnswerCount + "\n"
        + settings.m_strTitle + "\n" + std::to_string(settings.m_bIndividualized) + "\n"
        + std::to_string(settings.m_bAnonymous) + "\n" + std::to_string(settings.m_nOutputFormat) + "\n"
        + std::to_string(settings.m_nCopyCount) + "\n" + settings.m_strEmptyModelName + "\n"
        + std::to_string(settings.m_nStudentNumberMode) + "\n";
    const std::filesystem::path path = filenames::nativePath(settings.m_strProjectName + ".ini");
    std::error_code ignored;
    ProjectSave result { false, std::filesystem::absolute(path, ignored).parent_path(), {} };
    TextFile file;
    if (file.open(path, TextFile::Mode::Write)) {
        file.write(lines);
        result.saved = file.close();
    }
    if (!result.saved)
        result.reason = std::error_code(errno, std::generic_category());
    return result;
}

ProjectLoad LoadProjectFile(const std::filesystem::path& file, SheetSettings& settings)
{
    static const LineReader kReaders[kLineCount] = {
        intInto(&SheetSettings::m_nQuestionCount),
        answerCountInto,
        textInto(&SheetSettings::m_strTitle),
        intInto(&SheetSettings::m_bIndividualized),
        intInto(&SheetSettings::m_bAnonymous),
        intInto(&SheetSettings::m_nOutputFormat),
        intInto(&SheetSettings::m_nCopyCount),
        textInto(&SheetSettings::m_strEmptyModelName),
        intInto(&SheetSettings::m_nStudentNumberMode),
    };
    ProjectLoad load;
    TextFile project;
    load.opened = project.open(file, TextFile::Mode::Read);
    if (!load.opened)
        return load;
    std::string line;
    for (int i = 0; i < kLineCount; ++i) {
        if (!project.readLine(line) || !kReaders[i](line, settings))
            load.unreadLines.push_back(i + 1);
    }
    return load;
}

std::string ProjectNameFromPath(std::string_view windows1252Path)
{
    const std::string_view name = filenames::fileNamePart(windows1252Path);
    return std::string(name.substr(0, name.size() < 4 ? 0 : name.size() - 4));
}

std::string_view ProjectFileOpenErrorText(const LanguageCode& language)
{
    return ChooseText<std::string_view>(language, TextOrder::FrenchEnglishElseSpanish,
        "Impossible d'ouvrir le fichier de configuration", "Unable to open the config file",
        "Imposible abrir el fichero de configuración"_w1252);
}
