/*
 * Turns the readings into review pages in three steps: rows as read, then the settled cells of the
 * earlier file, then names and boxes.
 */
#include "creator/correction/ReviewPages.h"

#include "creator/correct/CorrectionSetup.h"
#include "creator/correct/PageAnswers.h"

std::vector<ReviewPage> ReviewPagesOf(const std::vector<ScanPage>& pages,
    const std::optional<std::vector<StudentRecord>>& students, const std::optional<AnswersTable>& earlier)
{
    std::vector<AnsweredPage> rows;
    // The index counts from 0, the page number in the row from 1.
    for (const ScanPage& page : pages)
        rows.push_back(PageAnswers(page.scan, page.index + 1, *page.reading));
    if (earlier)
        KeepSettled(rows, *earlier);
    std::vector<ReviewPage> reviewed;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The name is looked up by the settled number, so this must come after KeepSettled, or a
        // page whose number the teacher typed would get the name of the number read. It must also
        // come before the row is moved away below.
        rows[i].name = StudentName(students, SettledReading(*pages[i].reading, rows[i]).studentNumber);
        reviewed.push_back({ std::move(rows[i]), pages[i].reading->answers });
    }
    return reviewed;
}
