#pragma once
// The pages to review from the pages read, each as the answers file's row that ordalon-correct
// writes (its scan as shown and its page, the digits and letters read, the name of the class list)
// with its boxes; a page that an earlier answers file holds gets back the cells the teacher settled
// there. Every page given must have been read.

#include "creator/correct/ScanPages.h"
#include "creator/correction/CorrectionReview.h"
#include "creator/engine/StudentsFileReader.h"

#include <optional>
#include <vector>

std::vector<ReviewPage> ReviewPagesOf(const std::vector<ScanPage>& pages,
    const std::optional<std::vector<StudentRecord>>& students, const std::optional<AnswersTable>& earlier);
