#pragma once
// What Tarvel does with a workbook, for the workbook targets: the workbook operations over a sheet
// reader, and the whole conversion into a students file (header columns found, every row loaded
// and saved through the entry form), in a language the input does not choose.

#include "FuzzFolder.h"

#include "../students/tools/EntryForm.h"

#include "platform/workbook/SheetWorkbook.h"
#include "students/tools/ExcelConversion.h"

inline void ConvertWorkbook(SheetReader& reader, const std::filesystem::path& workbookFile)
{
    LanguageCode language;
    language.assign("FR");
    MessageRecorder messages;
    StudentsFile file(FuzzFolder(), language, messages);
    EntryForm form(file);
    SheetWorkbook workbook(reader);
    ExcelConversion conversion(workbook, form, messages, language);
    conversion.OpenChosenWorkbook(workbookFile.string());
    conversion.OnConvertAll();
    conversion.CloseSession();
    file.close();
}
