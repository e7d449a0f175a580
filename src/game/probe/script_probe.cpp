#include "game/probe/script_probe.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/panels.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/saved_game.hpp"

namespace game {

using engine::differs;
using engine::escape_breaks;
using engine::join_words;

namespace {
engine::ProbeAnswer answer(std::optional<std::string> error) {
    return {true, std::move(error)};
}
}  // namespace

engine::ProbeAnswer ScriptProbe::command(const std::vector<std::string>& w,
                                         engine::ScriptHost& host) {
    if (w[0] == "tap-panel") return answer(tap_panel(host));
    if (w[0] == "select") {
        if (w.size() < 2) return answer("expected 1 arguments to select");
        return answer(select_item(w[1], host));
    }
    return {};
}

std::optional<std::string> ScriptProbe::tap_panel(engine::ScriptHost& host) {
    if (!host.before_tap()) return "the app is not running";
    const auto& open = root_.panels_part().open();
    if (open.empty()) return "expected an open panel, got none";
    return host.tap_now(*open.back().panel);
}

// Scrolls the bar with real taps until the item shows, then taps the icon's area.
std::optional<std::string> ScriptProbe::select_item(const std::string& item,
                                                    engine::ScriptHost& host) {
    const auto inv = *root_.inventory_items_array;
    const auto want = std::find(inv.begin(), inv.end(), item);
    if (want == inv.end()) return "expected " + item + " in the inventory, got " + join_words(inv);
    for (std::size_t guard = 0; guard <= inv.size() + 1; ++guard) {
        const std::string shown = root_.bar().inventory_icon->current_label();
        if (shown == item) return host.tap("hs_Inventory");
        const auto at = std::find(inv.begin(), inv.end(), shown);
        const bool up = at == inv.end() || at > want;
        if (auto err = host.tap(up ? "hs_InvScrollUp" : "hs_InvScrollDown")) return err;
    }
    return "could not scroll the bar to " + item;
}

engine::ProbeAnswer ScriptProbe::expect(const std::vector<std::string>& w,
                                        const std::string&) const {
    const std::string& what = w[1];
    auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
    if (what == "scene") return answer(differs("scene", arg(2), root_.shown_label()));
    if (what == "current_scene")
        return answer(differs("current_scene", arg(2), root_.current_scene));
    if (what == "item" || what == "puzzle") {
        const auto& table = what == "item" ? *root_.game_objects_array : *root_.puzzle_array;
        if (!table.count(arg(2)))
            return answer("no " + what + " named " + arg(2) + " in the game's tables");
        const std::string& st =
            what == "item" ? root_.item_state(arg(2)) : root_.puzzle_state(arg(2));
        return answer(differs(what + " " + arg(2), arg(3), st));
    }
    if (what == "inventory") {
        std::vector<std::string> want(w.begin() + 2, w.end());
        const auto& got = *root_.inventory_items_array;
        if (want == got) return answer(std::nullopt);
        return answer("expected inventory [" + join_words(want) + "], got [" + join_words(got) +
                      "]");
    }
    if (what == "selected") return answer(differs("selected", arg(2), root_.bar().item_loaded));
    if (what == "bar") {
        const auto& bar = root_.bar();
        if (auto e = differs("bar frame", arg(2), bar.inventory_icon->current_label()))
            return answer(e);
        const bool known = root_.game_objects_array->count(arg(2));
        const std::string name = arg(2) == "empty" ? "empty"
                                 : known           ? root_.item_name(arg(2))
                                                   : "?";
        return answer(differs("bar label", name, bar.inventory_icon_label->text()));
    }
    const auto& open = root_.panels_part().open();
    if (what == "panels") return answer(differs("panels", arg(2), std::to_string(open.size())));
    if (what == "message" || what == "pickup") {
        if (open.empty()) return answer("expected a " + what + " panel, got no panel");
        const auto& top = open.back();
        if (what == "message") {
            const auto it = root_.dialogue_array.find(arg(2));
            if (it == root_.dialogue_array.end() || it->second.empty())
                return answer("no message named " + arg(2));
            if (!top.is_message)
                return answer("expected message " + arg(2) + ", got pick-up panel " + top.content);
            return answer(
                differs("message", escape_breaks(it->second.front()), escape_breaks(top.content)));
        }
        if (top.is_message)
            return answer("expected pick-up panel " + arg(2) + ", got message \"" +
                          escape_breaks(top.content) + "\"");
        return answer(differs("pickup", arg(2), top.content));
    }
    if (what == "saved" || what == "saved_scene") {
        // As it is on disk, not as the game holds it.
        // Only a regular file is read: a FIFO under the store's name must not stop the script.
        const auto file = root_.platform().store_dir() / (std::string(kStoreName) + ".json");
        std::error_code ec;
        nlohmann::json doc;
        if (std::filesystem::is_regular_file(file, ec))
            if (std::ifstream in(file); in) doc = nlohmann::json::parse(in, nullptr, false);
        const bool ok = doc.is_object();
        if (what == "saved")
            return answer(
                differs("saved", arg(2), ok && doc.contains("save_game_state") ? "yes" : "no"));
        std::string got = "none";
        if (ok && doc.contains("save_current_scene") && doc["save_current_scene"].is_string())
            got = doc["save_current_scene"].get<std::string>();
        return answer(differs("saved_scene", arg(2), got));
    }
    return {};
}

}  // namespace game
