// Tarvel's conversion of a class list of 2,000 students, from each kind of file it reads: the
// workbook opened through the program's own provider, every row loaded and saved into a students
// file, as "Convert all" does.

#include "platform/workbook/ClassListWorkbook.h"
#include "shared/LanguageCode.h"
#include "students/tools/ExcelConversion.h"

#include "EntryForm.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

void ConvertClassList(benchmark::State& state, const char* list)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tarvel-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = std::string(BENCH_DATA_DIR "/") + list;
    for (auto _ : state) {
        LanguageCode language;
        language.assign("FR");
        MessageRecorder messages;
        StudentsFile file(folder, language, messages);
        EntryForm form(file);
        ClassListWorkbook workbook;
        ExcelConversion conversion(workbook, form, messages, language);
        conversion.OpenChosenWorkbook(path);
        conversion.OnConvertAll();
        file.close();
        if (conversion.m_nRow != 2001)
            throw std::runtime_error(std::string(list) + ": not every student was converted");
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK_CAPTURE(ConvertClassList, xls, "class_2000.xls")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertClassList, xlsx, "class_2000.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertClassList, ods, "class_2000.ods")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConvertClassList, csv, "class_2000.csv")->Unit(benchmark::kMillisecond);
