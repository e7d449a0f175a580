/*
 * Turns the nearest step of the journey into words and, at the deepest tier, into taps. The step's
 * kind picks a text row, the tier picks one of its three texts, and the placeholders are filled
 * from the step. The exact tier adds the route to the step's screen and then the step's own taps.
 * HintTiers sits on top and remembers between requests how deep the player has already asked.
 */
#include "game/guide/hints.hpp"

#include <algorithm>

#include "game/guide/hint_texts.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/screens.hpp"

namespace game {

namespace {

template <std::size_t N>
std::string name_in(const std::array<NameRow, N>& rows, const std::string& key) {
    // A key without a row gives an empty text, so its placeholder simply vanishes from the hint.
    for (const auto& r : rows)
        if (r.key == key) return std::string(r.name);
    return "";
}

const HintRow& row(std::string_view id) {
    for (const auto& r : kHintRows)
        if (r.id == id) return r;
    // An id without a row falls back to the table's last row, so the order of kHintRows matters
    // here.
    return kHintRows.back();
}

void replace_all(std::string& s, std::string_view what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the placeholder
    // itself cannot loop forever.
    for (std::size_t at = s.find(what); at != std::string::npos;
         at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

std::string fill(std::string_view text, const JourneyStep& step, GameRoot& root) {
    std::string s(text);
    replace_all(s, "{place}", name_in(kPlaceNames, step.screen));
    replace_all(s, "{item}", step.item.empty() ? "" : root.item_name(step.item));
    std::string spot = name_in(kSpotNames, step.screen + "/" + step.area);
    replace_all(s, "{spot}", spot);
    // A sentence that begins with a name begins with a capital.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

std::string row_of(const JourneyStep& step) {
    switch (step.kind) {
        case StepKind::Use:
            return "use";
        case StepKind::Take:
            return "take";
        case StepKind::Open:
            return "open";
        case StepKind::Deed:
            return step.hint;
        case StepKind::Puzzle:
            return step.puzzle;
    }
    return "nothing";
}

// The taps of the step itself, once on its screen.
Acts step_acts(GameRoot& root, const JourneyStep& step, bool& known) {
    Acts out;
    switch (step.kind) {
        case StepKind::Use:
            out.push_back({.kind = Act::Select, .name = step.item});
            out.push_back({.kind = Act::Tap, .name = step.area});
            break;
        case StepKind::Take:
            out.push_back({.kind = Act::Tap, .name = step.area});
            break;
        case StepKind::Open:
            // Two taps on the same spot: one to open it, one to take the item it then shows.
            out.push_back({.kind = Act::Tap, .name = step.area});
            out.push_back({.kind = Act::Tap, .name = step.area});
            break;
        case StepKind::Deed:
            out.push_back({.kind = Act::Tap, .name = step.area});
            break;
        case StepKind::Puzzle: {
            const auto* p = root.registry().hints().puzzle(step.puzzle);
            // Tells only whether the puzzle has a solver. With a solver but another screen on
            // show, the taps stay empty and this is still true.
            known = p && p->solve;
            // Its pieces lie as they are only once it is on show.
            if (known && root.shown_label() == step.screen) out = p->solve();
            break;
        }
    }
    return out;
}

}  // namespace

Hint hint_for(GameRoot& root, HintTier tier) {
    Hint h;
    h.tier = tier;
    const Journey j = journey(root);
    if (j.steps.empty()) {
        const HintRow& r = row("nothing");
        h.text = std::string(tier == HintTier::Nudge   ? r.nudge
                             : tier == HintTier::Place ? r.place
                                                       : r.exact);
        return h;
    }
    const JourneyStep& step = j.steps.front();
    h.step = step.id();
    const HintRow& r = row(row_of(step));
    const std::string_view text = tier == HintTier::Nudge   ? r.nudge
                                  : tier == HintTier::Place ? r.place
                                                            : r.exact;
    h.text = fill(text, step, root);
    if (tier != HintTier::Exact) return h;
    // Distance 0 means the step lies on the starting screen, so no way there has to be told.
    if (step.distance > 0) h.text = fill(kGoFirst, step, root) + h.text;
    h.acts = route(root, j.from, step.screen);
    // A puzzle's own taps come once it is on show: the way there is all the taps for now.
    bool known = true;
    Acts own = step_acts(root, step, known);
    h.known = known;
    h.acts.insert(h.acts.end(), own.begin(), own.end());
    return h;
}

Hint HintTiers::next(GameRoot& root) {
    const Hint first = hint_for(root, HintTier::Nudge);
    // The game serial is compared too, since a new game can begin with the very same step id.
    if (first.step != step_ || root.game_serial() != game_) {
        step_ = first.step;
        game_ = root.game_serial();
        tier_ = 0;
    }
    // Four requests for one unchanged step give tiers 1, 2, 3, 3; the numbers are the values of
    // HintTier, which the cast below relies on.
    tier_ = std::min(tier_ + 1, 3);
    return tier_ == 1 ? first : hint_for(root, static_cast<HintTier>(tier_));
}

}  // namespace game
