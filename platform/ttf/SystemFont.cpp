/*
 * Asks fontconfig for its best match and keeps the file only if the match passes a check of format
 * and family. The configuration and both patterns live for one call, so the path is copied out
 * before they are destroyed.
 */
#include "platform/ttf/SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Times New Roman and the families with its metrics, as fontconfig's metric aliases name them.
constexpr std::array<std::string_view, 8> kTimesFamilies { "Times New Roman", "Liberation Serif", "Tinos",
    "Thorndale AMT", "Times", "TeX Gyre Termes", "Nimbus Roman", "Nimbus Roman No9 L" };

// The view points into the pattern's own memory and is valid only while the pattern lives. Only
// the first value of the property is read, and a missing one gives an empty view.
std::string_view text(FcPattern* pattern, const char* property)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || !value)
        return {};
    return reinterpret_cast<const char*>(value);
}

bool isTimesTrueType(FcPattern* font)
{
    const std::string_view family = text(font, FC_FAMILY);
    // A listed family in another format, such as Type 1, is refused.
    return text(font, FC_FONTFORMAT) == "TrueType"
        && std::find(kTimesFamilies.begin(), kTimesFamilies.end(), family) != kTimesFamilies.end();
}

} // namespace

std::optional<std::filesystem::path> FindTimesNewRoman()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return std::nullopt;
    std::optional<std::filesystem::path> file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("Times New Roman:style=Regular"));
    // fontconfig requires both substitutions before FcFontMatch; the first applies the
    // configuration's alias rules.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    if (FcPattern* font = FcFontMatch(config, wanted, &result)) {
        if (isTimesTrueType(font) && !text(font, FC_FILE).empty())
            file = std::filesystem::path(text(font, FC_FILE));
        FcPatternDestroy(font);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return file;
}
