/*
 * Groups failed files by the localized text of their reason, then turns each group into one
 * message. add() finds or creates the group, and texts() words it by its count and, for a single
 * file, by the output format. The language is kept by pointer, so it must outlive this object.
 */
#include "creator/engine/WriteFailures.h"

#include "creator/engine/EngineTexts.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Substitute.h"

#include <algorithm>
#include <system_error>

namespace {

std::string nameList(const std::vector<std::string>& names, int count)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    // The count goes on after the names stop: seven failures list five names and then the
    // ellipsis.
    if (count > static_cast<int>(names.size()))
        text += std::string(", ") + std::string("…"_w1252);
    return text;
}

} // namespace

WriteFailures::WriteFailures(const LanguageCode& language)
    : m_language(&language)
{
}

void WriteFailures::add(const std::string& fileName, const filewriting::WriteResult& result)
{
    const std::string text = SystemReasonText(*m_language, filewriting::reasonOf(result));
    auto reason = std::find_if(m_reasons.begin(), m_reasons.end(), [&](const Reason& r) { return r.text == text; });
    // A new reason starts at zero because the lines below count and name the file for new and
    // known reasons alike.
    if (reason == m_reasons.end())
        reason = m_reasons.insert(m_reasons.end(), Reason { text, 0, {} });
    ++reason->count;
    if (reason->firstNames.size() < kNamesShown)
        reason->firstNames.push_back(fileName);
}

std::vector<std::string> WriteFailures::texts(const OutputFormat& format) const
{
    std::vector<std::string> texts;
    for (const Reason& reason : m_reasons) {
        if (reason.count > 1)
            texts.push_back(FilesNotWrittenText(*m_language, reason.count, nameList(reason.firstNames, reason.count), reason.text));
        else if (format.conversion)
            texts.push_back(ConversionErrorText(*m_language, format.extension));
        else
            texts.push_back(BmpWriteFailedText(*m_language, reason.firstNames.front()));
    }
    return texts;
}
