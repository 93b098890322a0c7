#include "platform/ttf/SystemFont.h"
#include "support/ScopedFontConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// fontconfig answers every request with its nearest font; only Times New Roman's metric twin may
// stand in for it.
TEST(SystemFont, OnlyAMetricCompatibleTrueTypeFontStandsInForTimesNewRoman)
{
    const fs::path liberation = fs::path(TIMES_TTF_SOURCE).parent_path();
    const struct {
        const char* name;
        std::vector<fs::path> folders;
        std::optional<fs::path> found;
    } cases[] = {
        { "Liberation Serif", { liberation }, fs::path(TIMES_TTF_SOURCE) },
        { "only DejaVu, an unrelated family", { "/usr/share/fonts/truetype/dejavu" }, std::nullopt },
        { "no font at all", {}, std::nullopt },
    };
    for (const auto& c : cases) {
        const ScopedFontConfig fonts(c.folders);
        EXPECT_EQ(FindTimesNewRoman(), c.found) << c.name;
    }
}

} // namespace
