#pragma once
// The nine rounding rules of the marks editor, by their index in the rounding list: nearest point,
// half point and quarter point; point, half point and quarter point below; and the same above. The
// "above" rules always move to the next step strictly above the mark. Clamping the result to 0..20
// is left to the caller.

inline constexpr int kRoundingRuleCount = 9;

// The mark rounded by the rule; any index outside 0 to 8 leaves it unchanged.
double RoundMark(double mark, int rule);
