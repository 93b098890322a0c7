// The marks editor's window on a full class of 2048 students: a file read through the browse
// button into the real list, and a sort by a column click, which empties and fills the list again.

#include "platform/ui/FileOpenService.h"
#include "platform/ui/Service.h"
#include "platform/text/FileNames.h"
#include "students/marks/CMarksEditDlg.h"
#include "students/res/TarvelResources.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class ChosenFile : public ui::FileOpenService {
public:
    explicit ChosenFile(std::string path)
        : m_path(std::move(path))
    {
        ui::Service<ui::FileOpenService>::install(this);
    }
    ~ChosenFile() override { ui::Service<ui::FileOpenService>::install(nullptr); }
    std::optional<std::string> choose(const ui::FileOpenRequest&) override { return m_path; }

private:
    std::string m_path;
};

// The rows of the 30-student class file, repeated until the table is full and no further, so that
// no message about rows left out stops the reading.
std::filesystem::path WriteFullClass()
{
    std::ifstream in(std::filesystem::path(MARKS_FIXTURES_DIR) / "classe-1re-s2.htm", std::ios::binary);
    const std::string bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    const std::string rowEnd = "</tr>";
    std::vector<std::string> rows;
    std::size_t start = bytes.find(rowEnd) + rowEnd.size();
    const std::size_t tableEnd = bytes.find("</table>");
    for (std::size_t end = bytes.find(rowEnd, start); end < tableEnd; start = end + rowEnd.size(), end = bytes.find(rowEnd, start))
        rows.push_back(bytes.substr(start, end + rowEnd.size() - start));
    std::string full = bytes.substr(0, bytes.find(rowEnd) + rowEnd.size());
    for (std::size_t i = 0; i < 2048; ++i)
        full += rows[i % rows.size()];
    full += bytes.substr(tableEnd);
    const auto path = std::filesystem::temp_directory_path() / "marks-list-bench-class.htm";
    std::ofstream(path, std::ios::binary) << full;
    return path;
}

struct OpenEditor {
    OpenEditor()
        : chosen(filenames::windows1252Name(WriteFullClass()))
    {
        registerTarvelResources();
        dialog.open();
    }
    void Read()
    {
        dialog.m_editor.GoBack();
        dialog.OnBrowse();
    }

    ChosenFile chosen;
    CMarksEditDlg dialog { std::filesystem::temp_directory_path() };
};

void BM_BrowseReadsAndFillsTheList(benchmark::State& state)
{
    OpenEditor editor;
    for (auto _ : state)
        editor.Read();
    state.counters["rows"] = editor.dialog.m_list->GetItemCount();
}
BENCHMARK(BM_BrowseReadsAndFillsTheList)->Unit(benchmark::kMillisecond);

void BM_ColumnClickSortsAndRefillsTheList(benchmark::State& state)
{
    OpenEditor editor;
    editor.Read();
    ui::Notification click;
    click.code = ui::notify::ColumnClick;
    int column = 0;
    for (auto _ : state) {
        click.subItem = column;
        editor.dialog.OnColumnclickList(click);
        column = column == 4 ? 0 : 4;
    }
    state.counters["rows"] = editor.dialog.m_list->GetItemCount();
}
BENCHMARK(BM_ColumnClickSortsAndRefillsTheList)->Unit(benchmark::kMillisecond);

} // namespace
