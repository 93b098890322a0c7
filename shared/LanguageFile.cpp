#include "shared/LanguageFile.h"

#include "platform/text/TextFile.h"

#include <string>

namespace {

// The programs write "Language.cfg" and read "language.cfg", the same file on the case-insensitive
// system they were made for; on a case-sensitive one the file is written under the name it is read by.
constexpr const char* kLanguageFileName = "language.cfg";

} // namespace

bool LanguageFileOpens()
{
    TextFile file;
    return file.open(kLanguageFileName, TextFile::Mode::ReadUpdate);
}

void ReadLanguageCode(LanguageCode& code)
{
    TextFile file;
    std::string word;
    if (file.open(kLanguageFileName, TextFile::Mode::ReadUpdate) && file.readWord(word))
        code.assign(word);
    else
        code.assign("EN");
}

bool WriteLanguageFile(std::string_view code)
{
    TextFile file;
    if (!file.open(kLanguageFileName, TextFile::Mode::Write))
        return false;
    file.write(code);
    return file.close();
}
