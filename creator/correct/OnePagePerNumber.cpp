/*
 * Reduces each group of pages with the same student number to its first page, shows one message
 * for the group and returns the remaining pages in their old order.
 */
#include "creator/correct/OnePagePerNumber.h"

#include "creator/correct/CorrectTexts.h"
#include "shared/ErrorMessage.h"

std::vector<MarkedPage> OnePagePerNumber(std::vector<MarkedPage> marked, const std::vector<std::string>& pageNames,
    const LanguageCode& language, MessageSink& messages)
{
    std::vector<bool> repeated(marked.size(), false);
    for (const auto& group : PagesSharingANumber(marked)) {
        std::vector<std::string> names;
        for (const std::size_t i : group) {
            // For the group 1, 4 page 1 stays and page 4 is flagged. The same index looks up
            // pageNames, which must have an entry for each page.
            repeated[i] = i != group.front();
            names.push_back(pageNames[i]);
        }
        marked[group.front()].doubt = true;
        showError(messages, SharedNumberText(language, *marked[group.front()].number, names), language);
    }
    std::vector<MarkedPage> kept;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (!repeated[i])
            kept.push_back(marked[i]);
    }
    return kept;
}
