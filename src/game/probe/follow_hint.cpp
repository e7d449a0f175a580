#include "game/probe/follow_hint.hpp"

#include <algorithm>

#include "game/guide/hints.hpp"
#include "game/guide/targets.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/panels.hpp"
#include "game/probe/script_probe.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/ingame_menu.hpp"

namespace game {

namespace {

using Result = std::optional<std::string>;

// A player reads what pops up and closes it; a panel still growing is waited for.
Result close_panels(ScriptProbe& p, engine::ScriptHost& host) {
    for (int guard = 0; guard < 8 && !p.root().panels_part().open().empty(); ++guard) {
        host.advance(1.0);
        if (!host.before_tap()) return "the app is not running";
        if (auto e = host.tap_now(*p.root().panels_part().open().back().panel)) return e;
    }
    return std::nullopt;
}

// A tap where the stage's targets say the object really takes it.
Result tap_target(ScriptProbe& p, engine::ScriptHost& host, const std::string& name) {
    if (!host.before_tap()) return "the app is not running";
    const auto all = describe_targets(p.root());
    const GameTarget* t = find_target(all, name);
    if (!t)
        return "the hint says to tap " + name + ", which takes no tap on " + p.root().shown_label();
    p.root().app().stage().tap(t->at.x, t->at.y);
    return std::nullopt;
}

Result select(ScriptProbe& p, engine::ScriptHost& host, const std::string& item) {
    GameRoot& root = p.root();
    const auto& inv = *root.inventory_items_array;
    const auto want = std::find(inv.begin(), inv.end(), item);
    if (want == inv.end()) return "the hint says to choose " + item + ", which is not held";
    for (std::size_t guard = 0; guard <= inv.size() + 1; ++guard) {
        const std::string shown = root.bar().inventory_icon->current_label();
        if (shown == item) return tap_target(p, host, "hs_Inventory");
        const auto at = std::find(inv.begin(), inv.end(), shown);
        const bool up = at == inv.end() || at > want;
        if (auto e = tap_target(p, host, up ? "hs_InvScrollUp" : "hs_InvScrollDown")) return e;
    }
    return "could not scroll the bar to " + item;
}

}  // namespace

Result follow_hint(ScriptProbe& p, engine::ScriptHost& host, const engine::ScriptArgs&) {
    GameRoot& root = p.root();
    // While the screen is busy (a frog hopping, a boat leaving) a player waits for the bar.
    for (int wait = 0; wait < 40; ++wait) {
        if (auto e = close_panels(p, host)) return e;
        if (find_target(describe_targets(root), "hs_Menu")) break;
        host.advance(0.5);
    }
    // Asked through the menu, as a player asks, until the deepest tier shows.
    const Hint deepest = hint_for(root, HintTier::Exact);
    std::string shown;
    for (int ask = 0; ask < 3 && shown != deepest.text; ++ask) {
        if (auto e = tap_target(p, host, "hs_Menu")) return e;
        if (auto e = tap_target(p, host, "hint_btn")) return e;
        const auto& open = root.panels_part().open();
        if (open.empty() || !open.back().is_message) return "the hint button showed no panel";
        shown = open.back().content;
        if (auto e = close_panels(p, host)) return e;
    }
    if (shown != deepest.text) return "the third hint is not the deepest: \"" + shown + "\"";
    if (deepest.step.empty()) return "the hints say nothing is left to do";
    if (deepest.acts.empty()) return "the hint \"" + shown + "\" tells no taps";
    for (const Act& a : deepest.acts) {
        Result e;
        switch (a.kind) {
            case Act::Tap:
                for (int i = 0; i < a.times && !e; ++i) e = tap_target(p, host, a.name);
                break;
            case Act::TapAt:
                e = host.tap_at(a.x, a.y);
                break;
            case Act::Select:
                e = select(p, host, a.name);
                break;
            case Act::Wait:
                host.advance(a.x);
                break;
            case Act::ClosePanel:
                e = close_panels(p, host);
                break;
        }
        if (e) return e;
        // At a player's pace: what a tap starts (a door rising, a glass shrinking) has ended
        // before the next, and what it shows is read and closed.
        host.advance(1.3);
        if (auto c = close_panels(p, host)) return c;
    }
    return std::nullopt;
}

}  // namespace game
