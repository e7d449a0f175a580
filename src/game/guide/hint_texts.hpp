// Every text a hint can show, in one table like the messages: three tiers per row (a nudge, the
// place and what is needed, exactly what to do), and the names of places and spots they use.
// "{place}", "{item}" and "{spot}" are filled in from the step.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct HintRow {
    std::string_view id, nudge, place, exact;
};
struct NameRow {
    std::string_view key, name;
};

extern const std::array<HintRow, 21> kHintRows;
// A screen's name as the explorer calls it.
extern const std::array<NameRow, 36> kPlaceNames;
// A spot's name, by its screen and area ("scene02/hs_s02_Acid").
extern const std::array<NameRow, 27> kSpotNames;
// Said before the exact tier when the step lies on another screen.
inline constexpr std::string_view kGoFirst = "First I make my way to {place}.\n";

}  // namespace game
