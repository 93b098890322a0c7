#pragma once
// The answers file that an earlier reading of the same scans left, whose settled cells a new reading
// keeps. ordalon-correct and the correcting window read it alike: a file that cannot be read is named
// and must not be replaced, so that what the teacher settled in it is never lost.

#include "creator/answers/AnswersFile.h"
#include "platform/messages/MessageSink.h"
#include "shared/LanguageCode.h"

#include <filesystem>
#include <optional>

struct EarlierAnswers {
    std::optional<AnswersTable> table; // none without a file, or with one that cannot be read
    bool replaceable = true;
};

EarlierAnswers ReadEarlierAnswers(const std::filesystem::path& file, const LanguageCode& language, MessageSink& messages);
