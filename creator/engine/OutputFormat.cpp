/*
 * Looks a setting's value up in kOutputFormats by its setting field and returns a copy of the
 * entry, or none.
 */
#include "creator/engine/OutputFormat.h"

#include <algorithm>

std::optional<OutputFormat> OutputFormatFor(int outputFormatSetting)
{
    const auto found = std::find_if(kOutputFormats.begin(), kOutputFormats.end(),
        [outputFormatSetting](const OutputFormat& format) { return format.setting == outputFormatSetting; });
    if (found == kOutputFormats.end())
        return std::nullopt;
    return *found;
}
