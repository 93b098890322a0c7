#pragma once
// Marks a page read against the correction key: a question is right when its filled boxes are
// exactly the key's (a doubtful box counts as not filled, and the page is flagged as a doubt by
// the reader). The key is itself a page reading, of the correction model or of a sheet marked from
// the command line, so both are read by the same box reader.

#include "creator/reader/PageReader.h"

#include <optional>
#include <string>

class CorrectionKey {
public:
    // None when the model shows a doubtful box, which a key cannot have.
    static std::optional<CorrectionKey> FromReading(const PageReading& model);

    int questionCount() const { return static_cast<int>(m_right.size()); }
    // The right letters of each question, in alphabetical order ("" for a question without any).
    std::vector<std::string> letters() const;
    // How many questions of the page have exactly the key's boxes filled.
    int rightAnswers(const PageReading& page) const;

private:
    std::vector<std::vector<bool>> m_right;
};
