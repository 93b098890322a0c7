/*
 * Drives the print button of the open dialog with scripted print answers. A cancel must write no
 * file, the next request must write a PDF, and neither may change the preview or end the dialog.
 */
#include "OrdalonFixture.h"

#include "support/ui/PrintRecorder.h"

namespace {

using Print = OrdalonFixture;

TEST_F(Print, TheButtonOnTheVisualizationTabPrintsThroughThePrintServiceAndCancelPrintsNothing)
{
    ui::test::PrintRecorder printers;
    start("EN");
    selectTab(2);
    QTest::mouseClick(dialog.surface(), Qt::LeftButton, {}, QPoint(300, 300));
    const auto shown = dialog.m_engine.m_pSheet->rgbRows(0, 1024);
    // The two answers are used in the order given here: the first click on the button is cancelled
    // and the second prints.
    printers.cancel();
    printers.printTo(folder.path() / "sheet.pdf");
    click(IDC_PRINT);
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf" }));
    click(IDC_PRINT);
    ASSERT_EQ(printers.asked().size(), 2u);
    EXPECT_EQ(printers.asked()[0], dialog.window());
    EXPECT_GT(std::filesystem::file_size("sheet.pdf"), 0u);
    EXPECT_EQ(filesInFolder(), (std::set<std::string> { "language.cfg", "times.ttf", "sheet.pdf" }));
    EXPECT_EQ(dialog.m_engine.m_pSheet->rgbRows(0, 1024), shown) << "printing leaves the preview as it was";
    EXPECT_EQ(dialog.endResult(), std::nullopt);
}

} // namespace
