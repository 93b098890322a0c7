#include "platform/pdf/SheetPdf.h"

#include "support/CurrentFolder.h"
#include "support/DeadProcess.h"
#include "support/FileContents.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

// A small grey picture that differs from page to page, so that every image stream has a length of
// its own.
FlateImage Picture(int page)
{
    constexpr int kWidth = 24;
    constexpr int kHeight = 16;
    std::vector<std::uint8_t> pixels(kWidth * kHeight, 255);
    for (int i = 0; i <= page * 7 % (kWidth * kHeight); ++i)
        pixels[(i * 13) % pixels.size()] = static_cast<std::uint8_t>(i * 5);
    return FlateImage::compressGrey(kWidth, kHeight, pixels);
}

} // namespace

// The fixtures were written by the writer this one replaced, which built the document in memory
// with qpdf and had it write the file: the pages now go to disk as they come, and the file must
// stay byte for byte what it was, its /ID included. The cases cross the object numbers' widths, a
// title in UTF-16 with a zero byte, and both papers.
TEST(SheetPdf, WritesTheFileByteForByteAsTheLibraryLaidItOut)
{
    struct Case {
        const char* fixture;
        const char* title;
        Paper paper;
        int pages;
    };
    const Case cases[] = {
        { "three-a4.pdf", "Exam", Paper::A4, 3 },
        { "one-letter.pdf", "Chimie (été) \\ 考试", Paper::Letter, 1 },
        { "twelve-a4.pdf", "Contrôle 1", Paper::A4, 12 },
        { "none.pdf", "", Paper::A4, 0 },
    };
    const ScopedCurrentFolder folder;
    for (const Case& c : cases) {
        SheetPdf pdf(c.title, c.paper, c.fixture);
        for (int page = 0; page < c.pages; ++page)
            pdf.addPage(Picture(page));
        EXPECT_EQ(pdf.write(), std::nullopt) << c.fixture;
        EXPECT_TRUE(ReadBytes(c.fixture) == ReadBytes(fs::path(PDF_FIXTURES_DIR) / c.fixture)) << c.fixture;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 4) << "no temporary is left";
}

// A folder that cannot take the pages' temporary is told by write(), with the system's reason.
TEST(SheetPdf, AFolderThatCannotHoldThePagesIsToldAtTheWrite)
{
    const ScopedCurrentFolder folder;
    SheetPdf pdf("Exam", Paper::A4, "missing/Exam.pdf");
    pdf.addPage(Picture(0));
    EXPECT_EQ(pdf.write(), std::make_error_code(std::errc::no_such_file_or_directory));
    EXPECT_EQ(pdf.pageCount(), 1);
}

// What a run killed while it wrote this PDF left is removed by the next one; another PDF's, or a
// running process's, stays.
TEST(SheetPdf, ADocumentBegunRemovesWhatAKilledRunOfTheSameFileLeft)
{
    const ScopedCurrentFolder folder;
    const std::string dead = std::to_string(DeadProcess());
    const std::string alive = std::to_string(::getppid());
    for (const std::string& name : { ".Exam.pdf." + dead + ".part", ".Exam.pdf." + alive + ".part", ".Other.pdf." + dead + ".part" })
        WriteBytes(name, "%PDF-1.3 cut short");
    const SheetPdf pdf("Exam", Paper::A4, "Exam.pdf");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator("."))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string> { ".Exam.pdf." + alive + ".part", ".Other.pdf." + dead + ".part" }));
}
