#pragma once
// The pages to review from the pages read: each read page as the answers file's row (its scan from
// the project's folder and its page, the number and letters read, the name of the class list) with
// its boxes; a page that an earlier answers file holds gets back the cells the teacher settled
// there. Pages that could not be read are not reviewed: the reading named them.

#include "creator/correct/ScanPages.h"
#include "creator/correction/CorrectionReview.h"
#include "creator/engine/StudentsFileReader.h"

#include <filesystem>
#include <optional>
#include <vector>

std::vector<ReviewPage> ReviewPagesOf(const std::vector<ScanPage>& pages, const std::filesystem::path& projectFolder,
    const std::optional<std::vector<StudentRecord>>& students, const std::optional<AnswersTable>& earlier);
