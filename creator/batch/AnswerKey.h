#pragma once
// The right answers given on the command line, "A,C,BD,,E": one comma-separated item per question
// from the first on, each the letters of its right answers, empty for none. Letters may be written
// in lower case and with spaces around them ("a, b ,CD"); a letter named twice in an item counts
// once. A key to correct with names every question; a key that only marks a model may stop short,
// leaving the last questions unmarked.
// The key is checked against the sheet's layout and then marked on the engine's sheet by a click
// at the centre of each chosen box, exactly as a user clicks the preview.

#include "creator/engine/SheetEngine.h"
#include "creator/engine/SheetLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class KeyLength {
    UpToTheSheets, // a model to draw: the last questions may be left out
    EveryQuestion, // a key to correct with: one item per question of the sheet
};

class AnswerKey {
public:
    explicit AnswerKey(std::string_view key);

    // The localized reason why the sheet cannot take this key, or none.
    std::optional<std::string> problem(const SheetLayout& layout, KeyLength length, const LanguageCode& language) const;
    // Clicks every chosen box; sets the engine's marks flag when at least one box was marked.
    void markOn(SheetEngine& engine, const SheetLayout& layout) const;

private:
    std::vector<std::string> m_items;
};
