/*
 * Stores sheet settings as plain lines and reads them back by position, since the lines carry no
 * keys. One table of member pointers drives both directions: saving joins its entries into a text,
 * loading takes one line per entry. Changing the order of the table therefore changes the meaning
 * of files already saved. Two helpers deal with project names, one deriving a name from a path and
 * one finding letters that file names cannot hold.
 */
#include "creator/engine/ProjectFile.h"

#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/LeadingInteger.h"
#include "platform/text/TextFile.h"

#include <cerrno>
#include <optional>

namespace {

// How a line of the file holds its setting. The answer count is a text in the settings but a number
// in the file: it is read as a number and kept in decimal, so "05" comes back as "5".
enum class LineKind { Number, Text, NumberKeptAsText };

// Exactly one of the two pointers is set, and the kind tells which; following the other would
// dereference a null member pointer.
struct Field {
    LineKind kind;
    int SheetSettings::*number;
    std::string SheetSettings::*text;
};

constexpr Field numberLine(int SheetSettings::*member)
{
    return { LineKind::Number, member, nullptr };
}

constexpr Field textLine(std::string SheetSettings::*member)
{
    return { LineKind::Text, nullptr, member };
}

constexpr Field numberKeptAsTextLine(std::string SheetSettings::*member)
{
    return { LineKind::NumberKeptAsText, nullptr, member };
}

// The lines of the file in their order; the writer and the loader both walk it.
constexpr Field kFields[] = {
    numberLine(&SheetSettings::m_nQuestionCount),
    numberKeptAsTextLine(&SheetSettings::m_strAnswerCount),
    textLine(&SheetSettings::m_strTitle),
    numberLine(&SheetSettings::m_bIndividualized),
    numberLine(&SheetSettings::m_bAnonymous),
    numberLine(&SheetSettings::m_nOutputFormat),
    numberLine(&SheetSettings::m_nCopyCount),
    textLine(&SheetSettings::m_strEmptyModelName),
    numberLine(&SheetSettings::m_nStudentNumberMode),
};

std::string writtenLine(const Field& field, const SheetSettings& settings)
{
    // Both text kinds are written as they stand, so an answer count is turned into plain decimal
    // only on loading.
    return field.kind == LineKind::Number ? std::to_string(settings.*field.number) : settings.*field.text;
}

// False when the line should hold a number and does not.
bool readLine(const Field& field, const std::string& line, SheetSettings& settings)
{
    if (field.kind == LineKind::Text) {
        settings.*field.text = line;
        return true;
    }
    const std::optional<int> value = decimal::leadingInteger(line, decimal::OutOfRange::NoNumber);
    if (!value)
        return false;
    if (field.kind == LineKind::Number)
        settings.*field.number = *value;
    else
        settings.*field.text = std::to_string(*value);
    return true;
}

} // namespace

ProjectSave SaveProjectFile(const SheetSettings& settings)
{
    std::string lines;
    for (const Field& field : kFields)
        lines += writtenLine(field, settings) + "\n";
    const std::filesystem::path path = filenames::nativePath(settings.m_strProjectName + ".ini");
    std::error_code ignored;
    // Starts as not saved, so a file that cannot be opened needs no branch of its own.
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
    ProjectLoad load;
    TextFile project;
    load.opened = project.open(file, TextFile::Mode::Read);
    if (!load.opened)
        return load;
    std::string line;
    for (int number = 1; const Field& field : kFields) {
        // When no line could be read, the second test is skipped, so the previous line's text is
        // never parsed again. The loop goes on after a failure: a file of seven good lines lists 8
        // and 9.
        if (!project.readLine(line) || !readLine(field, line, settings))
            load.unreadLines.push_back(number);
        ++number;
    }
    return load;
}

std::string ProjectNameFromPath(std::string_view windows1252Path)
{
    const std::string_view name = filenames::fileNamePart(windows1252Path);
    // Cuts by length without looking at the extension: "exam.ini" gives "exam". A name under four
    // characters gives an empty one, as the unsigned subtraction would otherwise wrap round.
    return std::string(name.substr(0, name.size() < 4 ? 0 : name.size() - 4));
}

std::vector<char32_t> LettersFileNamesCannotHold(std::string_view utf8Name)
{
    std::vector<char32_t> letters = cp1252::lettersWithoutByte(utf8Name);
    // Searching bytes is enough, because UTF-8 uses no ASCII byte inside a longer character.
    // However many there are, this adds one entry, at the end.
    if (utf8Name.find('?') != std::string_view::npos)
        letters.push_back(U'?');
    return letters;
}
