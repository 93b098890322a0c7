// The marks editor on a full class of 2048 students: reading a marks file with its paper numbers and
// list cells, sorting the table, and raising every mark. And a marks file of a million rows, which
// the editor refuses at once without reading it.

#include "platform/messages/MessageSink.h"
#include "platform/text/Cp1252.h"
#include "students/marks/CMarksEditor.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// Swallows every message the editor raises, so that neither a refusal nor a warning does any work
// of its own inside a measured loop.
class SilentMessages : public MessageSink {
public:
    void showMessage(std::string_view, std::string_view, MessageIcon) override { }
};

std::string Cell(const std::string& text)
{
    return "<th><align=\"CENTER\">" + text + "</th>";
}

// A French marks file with identity columns: one student in twenty absent, scan links as long as a
// real scanner folder gives, in a shuffled order.
std::filesystem::path WriteClassFile(int students, const char* name = "marks-bench-class.htm")
{
    // The fixed seed makes every run of one build write the same file, so that timings can be
    // compared between runs.
    std::mt19937 chance(2048);
    std::string bytes = "<html><body><table border=\"1\"><tr width=\"150\" height=\"25\">" + Cell(std::string("Numéro"_w1252)) + Cell("Nom")
        + Cell("Prenom") + Cell("Note brute") + Cell("Note sur 20") + Cell("Verdict") + Cell("Doute") + Cell("Copie") + "</tr>\r\n";
    for (int i = 0; i < students; ++i) {
        // Rows 7, 27, 47 and so on are absent, 103 of them in a class of 2048. Such a row has 0
        // points and the verdict DEFAILLANT, and it ends after the doubt cell, so the reader meets
        // rows of seven cells among rows of eight.
        const bool absent = i % 20 == 7;
        const int points = absent ? 0 : static_cast<int>(chance() % 41);
        const std::string verdict = absent ? "DEFAILLANT" : points >= 20 ? "ADMIS" : "REFUSE";
        // Points are out of 40, so the mark out of 20 is their half: 27 points give "27/40", then
        // 27 / 2 = 13 with ".50" for the odd point, and ADMIS since 27 is at least 20.
        bytes += "<tr width=\"150\" height=\"25\">" + Cell(std::to_string(20240000 + i)) + Cell("NOM" + std::to_string(chance() % 100000))
            + Cell("Prenom" + std::to_string(i)) + Cell(std::to_string(points) + "/40")
            + Cell(std::to_string(points / 2) + (points % 2 ? ".50" : ".00")) + "<th><align=\"CENTER\"><font color=\"#000000\">"
            + verdict + "</font></th><th><align=\"CENTER\"><i>" + (chance() % 10 ? "non" : "oui") + "</i></th>";
        if (!absent) {
            const std::string scan = "scan_" + std::to_string(chance() % 1000000) + ".jpg";
            bytes += "<th><align=\"CENTER\"><a href=\"D:\\Enseignement\\Annee 2024-2025\\Controle 3\\Copies scannees\\" + scan
                + "\">" + scan + "</a></th>";
        }
        bytes += "</tr>\r\n";
    }
    bytes += "</table></body></html>\r\n";
    const auto path = std::filesystem::temp_directory_path() / name;
    // The stream is a temporary, flushed and closed at the end of this statement, so the file is
    // complete before its path goes back to a caller who opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

struct ClassEditor {
    ClassEditor()
    {
        // Static, so the first ClassEditor writes the file and the later ones open the same one.
        // It has exactly as many students as the table can hold.
        static const std::filesystem::path path = WriteClassFile(CMarkTable::kCapacity);
        editor.m_szLanguage.assign("FR");
        editor.OpenMarksFile(path);
    }
    // Declared before the editor, which is built on it and must be destroyed first.
    SilentMessages messages;
    CMarksEditor editor { messages };
};

void ReadNumberAndList(benchmark::State& state)
{
    ClassEditor classEditor;
    for (auto _ : state) {
        // The file was opened by ClassEditor outside the loop. Emptying the table is part of the
        // measured time, and lets every iteration read into an empty table.
        classEditor.editor.m_table.RemoveAll();
        const int rows = classEditor.editor.ReadOpenedFileIntoTable();
        const auto cells = classEditor.editor.ListRows();
        if (rows != CMarkTable::kCapacity || cells.size() != static_cast<std::size_t>(rows))
            state.SkipWithError("the class file did not read whole");
        benchmark::DoNotOptimize(cells.data());
    }
}

void SortByColumn(benchmark::State& state)
{
    ClassEditor classEditor;
    classEditor.editor.ReadOpenedFileIntoTable();
    const int listColumn = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::mt19937 chance(7);
        // A Fisher-Yates shuffle: each row from the last down to row 1 changes places with one at
        // or before it. Reseeding with 7 repeats the same swaps in each iteration, and the paused
        // timer keeps them out of the measure.
        for (int i = classEditor.editor.m_table.GetCount() - 1; i > 0; --i)
            classEditor.editor.m_table.Swap(i, static_cast<int>(chance() % (i + 1)));
        state.ResumeTiming();
        classEditor.editor.SortByColumn(listColumn);
    }
}

void SortAlreadySorted(benchmark::State& state)
{
    ClassEditor classEditor;
    classEditor.editor.ReadOpenedFileIntoTable();
    const int listColumn = static_cast<int>(state.range(0));
    // This first sort is not measured; the loop then times only sorts of rows that the same column
    // has already ordered.
    classEditor.editor.SortByColumn(listColumn);
    for (auto _ : state)
        classEditor.editor.SortByColumn(listColumn);
}

void UpdateMarks(benchmark::State& state)
{
    ClassEditor classEditor;
    classEditor.editor.ReadOpenedFileIntoTable();
    // The table is filled once and not read again, so each update starts from the marks the one
    // before it left.
    for (auto _ : state) {
        const MarksUpdate update = classEditor.editor.UpdateMarks("0.5", -1);
        benchmark::DoNotOptimize(update.cells.data());
    }
}

void OpenMillionRowFile(benchmark::State& state)
{
    // Static, so that the million rows are written once even when the library calls this function
    // several times to settle its iteration count.
    static const std::filesystem::path path = WriteClassFile(1'000'000, "marks-bench-million.htm");
    SilentMessages messages;
    for (auto _ : state) {
        CMarksEditor editor(messages);
        // Refusal is the expected result here; an editor that opens the file makes the benchmark
        // report an error instead of a time.
        if (editor.OpenMarksFile(path))
            state.SkipWithError("a marks file of a million rows was read");
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path) >> 20);
}

} // namespace

BENCHMARK(ReadNumberAndList)->Unit(benchmark::kMillisecond);
// List columns: 0 family name, 2 number, 4 mark, 6 doubt, 7 paper number.
BENCHMARK(SortByColumn)->Arg(0)->Arg(2)->Arg(4)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(SortAlreadySorted)->Arg(0)->Arg(4)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMillionRowFile)->Unit(benchmark::kMicrosecond);
