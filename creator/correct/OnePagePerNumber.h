#pragma once
// Pages that carry the same student number, one sheet scanned twice or a number filled in wrongly,
// stay one student in the marks: ordalon-correct and the correcting window keep them alike.

#include "creator/reader/ClassMarks.h"
#include "platform/messages/MessageSink.h"
#include "shared/LanguageCode.h"

#include <string>
#include <vector>

// The first page of a number is its row, marked as a doubt; the pages after it are named, by
// `pageNames` in the order of `marked`, and left out of the class.
std::vector<MarkedPage> OnePagePerNumber(std::vector<MarkedPage> marked, const std::vector<std::string>& pageNames,
    const LanguageCode& language, MessageSink& messages);
