/*
 * Joins pages to students by number, with a scan of the pages for each student, and notes which
 * pages found one so that the leftovers can follow. PageRow gives both passes the same base row,
 * whose names the student pass then overwrites. The grouping of repeated numbers stands apart from
 * the rows.
 */
#include "creator/reader/ClassMarks.h"

#include <algorithm>
#include <map>

namespace {

MarksRow PageRow(const MarkedPage& page, int questions)
{
    MarksRow row;
    if (page.number)
        row.number = std::to_string(*page.number);
    row.familyName = "?";
    row.firstName = "?";
    row.right = page.right;
    row.questions = questions;
    row.doubt = page.doubt;
    row.link = page.link;
    return row;
}

} // namespace

std::vector<std::vector<std::size_t>> PagesSharingANumber(const std::vector<MarkedPage>& pages)
{
    std::map<int, std::vector<std::size_t>> pagesOfNumber;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].number)
            pagesOfNumber[*pages[i].number].push_back(i);
    }
    std::vector<std::vector<std::size_t>> shared;
    for (auto& [number, group] : pagesOfNumber) {
        if (group.size() > 1)
            shared.push_back(std::move(group));
    }
    // The map yields the groups by number; the sort puts them by first page instead, as no page is
    // in two groups. Numbers 7, 3, 7, 3 give {1, 3}, {0, 2}, then {0, 2}, {1, 3}.
    std::sort(shared.begin(), shared.end());
    return shared;
}

std::vector<MarksRow> ClassMarks(const std::vector<MarkedPage>& pages,
    const std::optional<std::vector<StudentRecord>>& students, int questions)
{
    std::vector<MarksRow> rows;
    std::vector<bool> placed(pages.size(), false);
    for (const StudentRecord& student : students ? *students : std::vector<StudentRecord> {}) {
        bool present = false;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // An empty page number differs from every student's, so such a page stays unplaced and
            // falls to the last loop.
            if (pages[i].number != student.number)
                continue;
            MarksRow row = PageRow(pages[i], questions);
            row.familyName = student.familyName;
            row.firstName = student.firstName;
            rows.push_back(row);
            placed[i] = present = true;
        }
        if (!present) {
            MarksRow row;
            row.number = std::to_string(student.number);
            row.familyName = student.familyName;
            row.firstName = student.firstName;
            row.questions = questions;
            row.absent = true;
            rows.push_back(row);
        }
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!placed[i])
            rows.push_back(PageRow(pages[i], questions));
    }
    return rows;
}
