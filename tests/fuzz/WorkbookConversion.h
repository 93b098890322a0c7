#pragma once
// What Tarvel does with a workbook, for the workbook targets: the workbook operations over a sheet
// reader, and the whole conversion into a students file (header columns found, every row loaded
// and saved through the entry form), in a language the input does not choose.

#include "FuzzFolder.h"

#include "platform/workbook/SheetWorkbook.h"
#include "shared/MessageSink.h"
#include "students/tools/ExcelConversion.h"
#include "students/tools/StudentForm.h"
#include "students/tools/StudentsFile.h"

class IgnoredMessages final : public MessageSink {
public:
    void showMessage(std::string_view, std::string_view, MessageIcon) override { }
};

class PlainEntryForm final : public StudentForm {
public:
    PlainEntryForm(StudentsFile& file, MessageSink& messages)
        : m_file(file)
        , m_messages(messages)
    {
    }
    Student readForm() override { return m_boxes; }
    void showStudent(const Student& student) override { m_boxes = student; }
    SaveOutcome save() override { return m_file.saveEntry(*this, m_messages); }

private:
    Student m_boxes;
    StudentsFile& m_file;
    MessageSink& m_messages;
};

inline void ConvertWorkbook(SheetReader& reader, const std::filesystem::path& workbookFile)
{
    LanguageCode language;
    language.assign("FR");
    IgnoredMessages messages;
    StudentsFile file(FuzzFolder(), language);
    PlainEntryForm form(file, messages);
    SheetWorkbook workbook(reader);
    ExcelConversion conversion(workbook, form, messages, language);
    conversion.OpenChosenWorkbook(workbookFile.string());
    conversion.OnConvertAll();
    conversion.CloseSession();
    file.close();
}
