#pragma once
// The rows of a marks file from the marked pages and the class list. With a students file, every
// student of it gets a row in the file's order, his pages' rows or, without any, one absent row;
// the pages whose number no student has follow in their own order, with "?" names. Without a
// students file the rows are the pages' in their order. A page without a number keeps "?".

#include "creator/engine/StudentsFileReader.h"
#include "shared/marksfile/MarksFileWriter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct MarkedPage {
    std::optional<int> number;
    int right = 0;
    bool doubt = false;
    std::string link;
};

// The pages that carry the same student number, a group a number, each in page order: one sheet
// scanned twice, or a number filled in wrongly, which the teacher has to look at.
std::vector<std::vector<std::size_t>> PagesSharingANumber(const std::vector<MarkedPage>& pages);

std::vector<MarksRow> ClassMarks(const std::vector<MarkedPage>& pages,
    const std::optional<std::vector<StudentRecord>>& students, int questions);
