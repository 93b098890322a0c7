#pragma once
// The files of one generation that could not be written, gathered by reason, so that a run that
// fails on every sheet (a read-only folder, a full disk, a folder gone) says so once per reason
// instead of once per sheet. It keeps the number of files and the first few names of each reason,
// not every name, so that a run of many thousand copies holds little.

#include "creator/engine/OutputFormat.h"
#include "platform/text/FileWriting.h"
#include "shared/LanguageCode.h"

#include <string>
#include <vector>

class WriteFailures {
public:
    static constexpr std::size_t kNamesShown = 5;

    explicit WriteFailures(const LanguageCode& language);

    // fileName is Windows-1252, as the progress names it.
    void add(const std::string& fileName, const filewriting::WriteResult& result);
    bool empty() const { return m_reasons.empty(); }
    // One text per reason, in the order the reasons first came. A reason met by one file alone
    // keeps the message one sheet has always given: the conversion message for a converted format,
    // the BMP's own otherwise.
    std::vector<std::string> texts(const OutputFormat& format) const;

private:
    struct Reason {
        std::string text;
        int count = 0;
        std::vector<std::string> firstNames;
    };

    const LanguageCode* m_language;
    std::vector<Reason> m_reasons;
};
