#include "creator/correction/ReviewPages.h"

#include "platform/text/FileNames.h"

#include <algorithm>

namespace {

std::string Letters(const std::vector<BoxState>& boxes)
{
    std::string letters;
    for (std::size_t answer = 0; answer < boxes.size(); ++answer) {
        if (boxes[answer] == BoxState::Filled)
            letters += static_cast<char>('A' + answer);
        else if (boxes[answer] == BoxState::Doubt)
            letters += '?';
    }
    return letters;
}

std::string NameOf(const std::optional<std::vector<StudentRecord>>& students, const std::optional<int>& number)
{
    if (!students || !number)
        return {};
    const auto student = std::find_if(students->begin(), students->end(), [&](const StudentRecord& s) { return s.number == *number; });
    return student == students->end() ? std::string() : student->familyName + " " + student->firstName;
}

} // namespace

std::vector<ReviewPage> ReviewPagesOf(const std::vector<ScanPage>& pages, const std::filesystem::path& projectFolder,
    const std::optional<std::vector<StudentRecord>>& students, const std::optional<AnswersTable>& earlier)
{
    std::vector<ReviewPage> reviewed;
    for (const ScanPage& page : pages) {
        if (!page.reading)
            continue;
        ReviewPage& review = reviewed.emplace_back();
        std::error_code error;
        const std::filesystem::path relative = std::filesystem::relative(page.file, projectFolder, error);
        review.row.scan = filenames::windows1252Name((error || relative.empty() ? page.file : relative).generic_string());
        review.row.page = page.index + 1;
        const std::optional<int>& number = page.reading->studentNumber;
        review.row.number = number ? std::to_string(*number) : "?";
        review.row.name = NameOf(students, number);
        for (const auto& boxes : page.reading->answers)
            review.row.answers.push_back(Letters(boxes));
        review.boxes = page.reading->answers;
        if (!earlier)
            continue;
        const auto same = std::find_if(earlier->pages.begin(), earlier->pages.end(),
            [&](const AnsweredPage& old) { return old.scan == review.row.scan && old.page == review.row.page; });
        if (same != earlier->pages.end()) {
            review.row.settledNumber = same->settledNumber;
            review.row.settledAnswers = same->settledAnswers;
        }
    }
    return reviewed;
}
