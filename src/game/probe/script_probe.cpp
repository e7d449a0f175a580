/*
 * Gives play scripts their game-specific words: real taps on panels and the inventory bar, `given`
 * lines that prepare the saved game, and `expect` lines that compare the running game or its store
 * file with the script. make_rows() ties each word to its argument shapes, runners and function,
 * and script_words() hands out that table. A function returns an empty result on success and
 * otherwise the message that explains the failure. The `given` words must run before the saved
 * game is read, whereas the others look at the game as it stands.
 */
#include "game/probe/script_probe.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/guide/key_play.hpp"
#include "game/guide/marks.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/panels.hpp"
#include "game/probe/follow_hint.hpp"
#include "game/probe/given_start.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/saved_game.hpp"

namespace game {

using engine::differs;
using engine::escape_breaks;
using engine::join_words;

using Result = std::optional<std::string>;
using engine::ArgCount;
using engine::ArgKind;
using engine::kRunsBoth;
using engine::kRunsHeadless;
using engine::ScriptArgs;
using engine::ScriptHost;
using engine::ScriptWord;

namespace {

// The panel opened last is the topmost and takes the tap. An empty list is reported first, since
// back() needs at least one panel.
Result tap_panel(ScriptProbe& p, ScriptHost& host, const ScriptArgs&) {
    if (!host.before_tap()) return "the app is not running";
    const auto& open = p.root().panels_part().open();
    if (open.empty()) return "expected an open panel, got none";
    return host.tap_now(*open.back().panel);
}

// Scrolls the bar with real taps until the item shows, then taps the icon's area.
Result select_item(ScriptProbe& p, ScriptHost& host, const ScriptArgs& a) {
    GameRoot& root = p.root();
    const std::string& item = a.word(0);
    // A copy, so that `want` and the positions compared with it stay valid whatever the taps do to
    // the live inventory.
    const auto inv = *root.inventory_items_array;
    const auto want = std::find(inv.begin(), inv.end(), item);
    if (want == inv.end()) return "expected " + item + " in the inventory, got " + join_words(inv);
    // Bounds the search at two looks more than there are items, so a bar that never shows the item
    // ends in an error and not in an endless loop. With three items it looks at most five times.
    for (std::size_t guard = 0; guard <= inv.size() + 1; ++guard) {
        const std::string shown = p.root().bar().inventory_icon->current_label();
        if (shown == item) return host.tap("hs_Inventory");
        const auto at = std::find(inv.begin(), inv.end(), shown);
        // Scrolls towards the item by position in the inventory. With lamp, sword, crystal held
        // and crystal wanted, a bar showing lamp is at 0, before 2, so it scrolls down. A label
        // that is no held item scrolls up.
        const bool up = at == inv.end() || at > want;
        if (auto err = host.tap(up ? "hs_InvScrollUp" : "hs_InvScrollDown")) return err;
    }
    return "could not scroll the bar to " + item;
}

// Checks one row of the item or puzzle table; any `what` other than "item" means the puzzles. The
// ID is looked up first, so a misspelt name gets its own message and is not reported as a wrong
// state.
Result table_entry(GameRoot& root, const std::string& what, const ScriptArgs& a) {
    const auto& table = what == "item" ? *root.game_objects_array : *root.puzzle_array;
    const std::string& id = a.word(0);
    if (!table.count(id)) return "no " + what + " named " + id + " in the game's tables";
    const std::string& st = what == "item" ? root.item_state(id) : root.puzzle_state(id);
    return differs(what + " " + id, a.word(1), st);
}

// Every row of the game's table, so that a new item or puzzle is counted without a script
// naming it.
template <class Rows>
Result every(GameRoot& root, const std::string& what, const Rows& rows, const std::string& want) {
    // Gathers all rows that differ before reporting, so one failure names them all: with "solved"
    // wanted, the list may read "p03 access, p05 no_access".
    std::vector<std::string> other;
    for (const auto& row : rows) {
        const std::string id(row.id);
        const std::string st = what == "item" ? root.item_state(id) : root.puzzle_state(id);
        if (st != want) other.push_back(id + " " + st);
    }
    if (other.empty()) return std::nullopt;
    std::string got;
    for (const auto& o : other) got += (got.empty() ? "" : ", ") + o;
    return "expected every " + what + " " + want + ", got " + got;
}

// Compares the topmost panel with what the script names. A pick-up panel's content is its item ID,
// but a message panel's content is its text, so a message ID is first turned into text through
// dialogue_array. Two messages with the same text therefore cannot be told apart here.
Result open_panel(GameRoot& root, const std::string& what, const std::string& id) {
    const auto& open = root.panels_part().open();
    if (open.empty()) return "expected a " + what + " panel, got no panel";
    const auto& top = open.back();
    if (what == "message") {
        const auto it = root.dialogue_array.find(id);
        if (it == root.dialogue_array.end() || it->second.empty()) return "no message named " + id;
        if (!top.is_message) return "expected message " + id + ", got pick-up panel " + top.content;
        // Both texts are escaped the same way, so the comparison holds and a failure prints
        // without raw line breaks.
        return differs("message", escape_breaks(it->second.front()), escape_breaks(top.content));
    }
    if (top.is_message)
        return "expected pick-up panel " + id + ", got message \"" + escape_breaks(top.content) +
               "\"";
    return differs("pickup", id, top.content);
}

// The store as it is on disk, not as the game holds it. Only a regular file is read: a FIFO
// under the store's name must not stop the script.
nlohmann::json stored(GameRoot& root) {
    // Starts as JSON null and stays so if there is no file to read. Text that does not parse gives
    // a discarded value, because exceptions are turned off in the parse call. Neither is an
    // object, so callers must test is_object() before looking up a key.
    nlohmann::json doc;
    // No store folder: nothing is kept, and no file of the working directory stands in for it.
    if (root.platform().store_dir().empty()) return doc;
    const auto file = root.platform().store_dir() / (std::string(kStoreName) + ".json");
    std::error_code ec;
    // With the error code passed in, a missing or unreadable path gives false here and does not
    // throw.
    if (std::filesystem::is_regular_file(file, ec))
        if (std::ifstream in(file); in) doc = nlohmann::json::parse(in, nullptr, false);
    return doc;
}

// A `given` line writes the store the game reads when the main menu first shows.
Result given(ScriptProbe& p, const std::string& what, const ScriptArgs& a) {
    // Once the game holds its saved game, a change to the file would no longer reach it, so the
    // line fails with a message and writes nothing.
    if (p.root().saved().so)
        return "given comes too late: the game has already read its saved game (given lines go "
               "before the main menu shows)";
    // Joins the words of all arguments into one flat list in script order. For `given item lamp
    // sword used` it becomes lamp, sword, used, from which the last word is later taken as the
    // state.
    std::vector<std::string> words;
    for (std::size_t i = 0; i < a.size(); ++i)
        words.insert(words.end(), a.words(i).begin(), a.words(i).end());
    return apply_given(p.root().platform().store_dir(), what, words);
}

// Adapts a function that takes a ScriptProbe to the run type that the word table stores.
template <class F>
ScriptWord::Run probe(F f) {
    return engine::on_probe<ScriptProbe>(f);
}

std::vector<ScriptWord> make_rows() {
    // Shortens the rows that only compare: they run under both kinds of runner, while the tapping
    // and `given` rows below are headless only. The function parameter is a plain pointer, so the
    // lambdas passed in must not capture anything.
    const auto expect = [](std::string_view word, std::vector<engine::ArgShape> args,
                           std::string_view about,
                           Result (*fn)(ScriptProbe&, ScriptHost&, const ScriptArgs&)) {
        return ScriptWord{.word = word,
                          .args = std::move(args),
                          .about = about,
                          .runners = kRunsBoth,
                          .run = probe(fn)};
    };
    using Fn = Result (*)(ScriptProbe&, ScriptHost&, const ScriptArgs&);
    // The `given` rows clear needs_running because they prepare the store before the game has read
    // it; the tapping rows keep the default.
    return {
        {.word = "tap-panel",
         .args = {},
         .about = "tap the topmost open panel (message or pick-up)",
         .runners = kRunsHeadless,
         .run = probe(Fn{tap_panel})},
        {.word = "follow-hint",
         .args = {},
         .about = "close open panels, ask HINT in the in-game menu until the deepest hint shows, "
                  "then do what it says by real taps",
         .runners = kRunsHeadless,
         .run = probe(Fn{follow_hint})},
        {.word = "select",
         .args = {{"ITEM"}},
         .about = "scroll the bar with real taps until ITEM shows, then tap hs_Inventory",
         .runners = kRunsHeadless,
         .run = probe(Fn{select_item})},
        {.word = "given screen",
         .args = {{"LABEL"}},
         .about = "the saved game to start from is on screen LABEL (before the main menu shows)",
         .runners = kRunsHeadless,
         .needs_running = false,
         .run = probe(Fn{[](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
             return given(p, "screen", a);
         }})},
        {.word = "given item",
         .args = {{"ID", ArgKind::Word, ArgCount::Many}, {"STATE"}},
         .about = "the saved game's items are in STATE (inventory: held, after the items held "
                  "already)",
         .runners = kRunsHeadless,
         .needs_running = false,
         .run = probe(Fn{[](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
             return given(p, "item", a);
         }})},
        {.word = "given puzzle",
         .args = {{"ID", ArgKind::Word, ArgCount::Many}, {"STATE"}},
         .about = "the saved game's puzzles are in STATE",
         .runners = kRunsHeadless,
         .needs_running = false,
         .run = probe(Fn{[](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
             return given(p, "puzzle", a);
         }})},
        {.word = "given inventory",
         .args = {{"ID", ArgKind::Word, ArgCount::Many}},
         .about = "the saved game holds these items in this order; items it held before go back to "
                  "their new-game state",
         .runners = kRunsHeadless,
         .needs_running = false,
         .run = probe(Fn{[](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
             // No STATE follows here: all the words are items, and their order becomes the order
             // of the bar.
             return given(p, "inventory", a);
         }})},
        expect("expect scene", {{"LABEL"}}, "the screen shown (title for the title)",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   // Reads what is on display now, which can be the title, whereas current_scene
                   // below keeps the location entered last.
                   return differs("scene", a.word(0), p.root().shown_label());
               }),
        expect("expect current_scene", {{"LABEL"}}, "the screen last entered",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return differs("current_scene", a.word(0), p.root().current_scene);
               }),
        expect("expect item", {{"ID"}, {"STATE"}}, "an item's state in the game's table",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return table_entry(p.root(), "item", a);
               }),
        expect("expect puzzle", {{"ID"}, {"STATE"}}, "a puzzle's state in the game's table",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return table_entry(p.root(), "puzzle", a);
               }),
        expect("expect every item", {{"STATE"}}, "every item of the game's table is in STATE",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   // kItems supplies the IDs and the running game supplies their states.
                   return every(p.root(), "item", kItems, a.word(0));
               }),
        expect("expect every puzzle", {{"STATE"}}, "every puzzle of the game's table is in STATE",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return every(p.root(), "puzzle", kPuzzles, a.word(0));
               }),
        expect("expect inventory", {{"ID", ArgKind::Word, ArgCount::Many}},
               "the held items in order (alone: none)",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) -> Result {
                   const auto& got = *p.root().inventory_items_array;
                   // The order counts as well as the contents: lamp sword does not match sword
                   // lamp. No words at all match an empty inventory.
                   if (a.words(0) == got) return std::nullopt;
                   return "expected inventory [" + join_words(a.words(0)) + "], got [" +
                          join_words(got) + "]";
               }),
        expect("expect selected", {{"ID"}}, "the selected item (empty for none)",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return differs("selected", a.word(0), p.root().bar().item_loaded);
               }),
        expect("expect bar", {{"ID"}},
               "the bar's picture (empty for none) and the matching name in its label",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) -> Result {
                   GameRoot& root = p.root();
                   const auto& bar = root.bar();
                   const std::string& id = a.word(0);
                   // The picture is checked first, so a wrong frame is reported as such before its
                   // label is looked at.
                   if (auto e = differs("bar frame", id, bar.inventory_icon->current_label()))
                       return e;
                   const bool known = root.game_objects_array->count(id);
                   // The label is expected to read "empty" for an empty bar and the item's display
                   // name for a known ID. An ID outside the table is compared as "?", which spares
                   // item_name() a lookup for an unknown item.
                   const std::string name = id == "empty" ? "empty"
                                            : known       ? root.item_name(id)
                                                          : "?";
                   return differs("bar label", name, bar.inventory_icon_label->text());
               }),
        expect("expect panels", {{"N", ArgKind::Whole}}, "the number of open panels",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   // Both numbers are compared as whole-number text, so two open panels read "2"
                   // on either side.
                   return differs("panels", std::to_string(static_cast<long long>(a.number(0))),
                                  std::to_string(p.root().panels_part().open().size()));
               }),
        expect("expect message", {{"ID"}}, "the topmost panel is a message showing the text of ID",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return open_panel(p.root(), "message", a.word(0));
               }),
        expect("expect pickup", {{"ITEM"}}, "the topmost panel is a pick-up panel for ITEM",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return open_panel(p.root(), "pickup", a.word(0));
               }),
        expect("expect glowing", {{"SHAPE", ArgKind::Word, ArgCount::Many}},
               "the shapes the marks of a hold show now, each once, in the order way item spot "
               "other (alone: none)",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) -> Result {
                   // The marks may repeat a shape and come in any order, so they are reduced to
                   // one fixed sequence before the comparison. Marks item, way, item become way,
                   // item, and the script must list them in that order.
                   const auto marks = p.root().spots().glowing();
                   std::vector<std::string> got;
                   for (const char* shape : {"way", "item", "spot", "other"})
                       if (std::find(marks.begin(), marks.end(), shape) != marks.end())
                           got.emplace_back(shape);
                   if (a.words(0) == got) return std::nullopt;
                   return "expected glowing [" + join_words(a.words(0)) + "], got [" +
                          join_words(got) + "]";
               }),
        expect("expect mark", {{"NAME"}, {"SHAPE"}},
               "the shape marking the target NAME while a hold shows them (none: no mark)",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   // The target's name goes into the label of the message, so a failure tells
                   // which mark was wrong.
                   return differs("mark of " + a.word(0), a.word(1),
                                  p.root().spots().mark_of(a.word(0)));
               }),
        expect("expect focus", {{"NAME"}}, "the target the key focus ring shows (none: no ring)",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   return differs("focus", a.word(0), p.root().keys().focused());
               }),
        expect("expect saved", {{"yes|no", ArgKind::YesNo}},
               "the store file on disk holds a saved game",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   const auto doc = stored(p.root());
                   // A missing, damaged or non-object file counts as "no", and so does a store
                   // that holds other values but no save_game_state.
                   const bool ok = doc.is_object() && doc.contains("save_game_state");
                   return differs("saved", a.word(0), ok ? "yes" : "no");
               }),
        expect("expect saved_scene", {{"LABEL"}}, "the saved game's screen as it is on disk",
               [](ScriptProbe& p, ScriptHost&, const ScriptArgs& a) {
                   const auto doc = stored(p.root());
                   std::string got = "none";
                   // The type is tested before the value is read, because get<std::string>()
                   // throws on a value that is not a string. Whatever fails these tests is
                   // reported as "none".
                   if (doc.is_object() && doc.contains("save_current_scene") &&
                       doc["save_current_scene"].is_string())
                       got = doc["save_current_scene"].get<std::string>();
                   return differs("saved_scene", a.word(0), got);
               }),
    };
}

}  // namespace

const std::vector<ScriptWord>& script_words() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference and to pointers into the rows.
    static const std::vector<ScriptWord> rows = make_rows();
    return rows;
}

}  // namespace game
