// Writes a class's exam day, up to the scans, into a folder for the correcting window's pictures:
// the project Optique (20 questions, the digit grid), its correction model through ordalon-batch,
// a students file of six, and their six sheets filled in by the scan simulator as one multi-page
// TIFF, with a few doubts (a mark rubbed out, a pencil mark) among them.
// Usage: make-correction-example ORDALON_BATCH FOLDER

#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"
#include "creator/engine/SheetSettings.h"
#include "platform/image/ScanImageFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/FileNames.h"
#include "platform/text/FileWriting.h"
#include "support/ScanSimulator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct PrintMessages : MessageSink {
    void showMessage(std::string_view text, std::string_view, MessageIcon) override
    {
        std::fprintf(stderr, "%s\n", cp1252::toUtf8(text).c_str());
    }
};

struct Student {
    int number;
    int right;
    Pen doubt; // the pen of one of the answers, which may leave it in doubt; Fill for none
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: make-correction-example ORDALON_BATCH FOLDER\n");
        return 2;
    }
    const std::filesystem::path batchTool = std::filesystem::absolute(argv[1]);
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder / "scans");
    std::filesystem::current_path(folder);
    filewriting::writeWholeFile("Optique.ini", "20\r\n4\r\nOptique\r\n0\r\n1\r\n4\r\n0\r\nOptiqueVide\r\n1\r\n");
    filewriting::writeWholeFile("language.cfg", "FR");
    const std::string batch = std::string("'") + batchTool.string() + "' --key A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D,A,B,C,D Optique.ini >/dev/null";
    if (std::system(batch.c_str()) != 0)
        return 1;
    filewriting::writeWholeFile(filenames::nativePath(std::string("étudiants.txt"_w1252)),
        "21001\tAmélie\tLEFÈVRE\r\n21002\tJean\tMARTIN\r\n21003\tPaul\tMOREAU\r\n21004\tInès\tDUMAS\r\n"
        "21005\tLéa\tBÉRARD\r\n21006\tMarc\tCOLIN\r\n"_w1252);

    LanguageCode language;
    language.assign("FR");
    PrintMessages messages;
    SheetSettings settings = DefaultSheetSettings(language);
    settings.m_nQuestionCount = 20;
    settings.m_strAnswerCount = "4";
    settings.m_strTitle = "Optique";
    SheetEngine engine(settings, language, messages);
    if (!engine.InitSheetEngine() || !engine.RenderSheet(-1))
        return 1;
    const SheetLayout layout(settings);
    const Student students[] = {
        { 21001, 17, Pen::Fill }, { 21002, 20, Pen::Erased }, { 21003, 9, Pen::Fill },
        { 21004, 14, Pen::Pencil }, { 21005, 11, Pen::Fill }, { 21006, 19, Pen::Erased },
    };
    std::vector<GreyImage> pages;
    for (const Student& student : students) {
        std::vector<PenMark> marks;
        for (int question = 0; question < 20; ++question)
            marks.push_back({ layout.answerBox(0, question, question < student.right ? question % 4 : (question + 1) % 4),
                question == student.number % 7 ? student.doubt : Pen::Fill });
        for (int position = 0; position < SheetLayout::kDigitCount; ++position)
            marks.push_back({ SheetLayout::gridBox(SheetLayout::digitOf(student.number, position), position), Pen::Fill });
        const ScanConditions conditions { 200, (student.number % 5 - 2) * 0.7, 0, 0, student.number == 21003, 8, 245, false };
        pages.push_back(SimulateScan(*engine.m_pSheet, marks, conditions, static_cast<unsigned>(student.number)));
    }
    engine.ShutdownSheetEngine();
    return ScanImageFile::saveTiffPages(pages, "scans/lot 1.tif") ? 0 : 1;
}
