// The saved game: which stores the game continues, which it keeps aside, and what the player is
// told when progress cannot be written.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/headless_platform.hpp"
#include "backends/headless/script_runner.hpp"
#include "engine/app/app.hpp"
#include "game/game_session.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/saved_game.hpp"
#include "support/files.hpp"
#include "support/stores.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using test_support::read_file;
using test_support::write_file;

// mkdtemp swaps the six X's for a unique suffix inside tmpl itself, so the string has to be
// writable and the path is built from it only afterwards. On failure an empty path comes back,
// which callers must reject before using it: joined to an empty path, a file name would land in
// the working directory. The caller also removes the folder.
fs::path temp_dir() {
    std::string tmpl = (fs::temp_directory_path() / "stardoor-saved-XXXXXX").string();
    return ::mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
}

// A game saved in "scene01" holding the lever and the head, the sword used.
json a_saved_game() {
    // Starts from a new game's store, so whatever isn't set here keeps its new-game value. In each
    // item's entry, [0] is its state and [1] its name.
    json store = test_support::new_game_store();
    auto& items = store["save_game_objects_array"];
    items["lever"][0] = "inventory";
    items["head"][0] = "inventory";
    items["sword"][0] = "used";
    // The list names exactly the items whose state is "inventory"; "sword" is used and so left
    // out. Many cases below upset this agreement on one side only.
    store["save_inventory_items_array"] = {"lever", "head"};
    return store;
}

// Holds a SIGXFSZ-free limit on file sizes while alive: a disk that is full.
struct FullDisk {
    rlimit before{};
    void (*was)(int) = nullptr;
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Copying the old limits keeps the hard limit as it was. Only the soft one drops, which is
        // why the destructor can raise it again without privileges.
        rlimit tiny = before;
        // A write past byte 8 of a file now fails. The limit holds for the whole process, not just
        // the store, so keep the object's scope short.
        tiny.rlim_cur = 8;
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
        // game can handle, so this has to come before the limit is lowered.
        was = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        // Restored after the limit, so that at no moment is the small limit in force with the
        // default handler.
        std::signal(SIGXFSZ, was);
    }
};

// Each case edits a fresh copy of a_saved_game(), writes it as the game's file and has the store
// opened again. A store that can be continued must stay byte for byte as written; any other must
// move, unchanged, to the ".damaged-1" name and stay there when a new game saves. One GameRoot
// serves all the cases.
TEST(SavedGame, AStoreTheGameCannotContinueIsKeptAsideNotOverwritten) {
    struct Case {
        const char* what;
        // Edits the store in place, before it is written to disk.
        std::function<void(json&)> change;
        bool continued;
    };
    const Case cases[] = {
        {"a saved game as the game writes it", [](json&) {}, true},
        {"a member of another version beside it", [](json& j) { j["settings"] = {"quiet"}; }, true},
        {"a name of the longest length, in letters of two bytes",
         [](json& j) {
             std::string name;
             // Each letter is the two bytes C3 A9, so the name has kMaxNameLength characters but
             // twice as many bytes. It must pass, which shows that the limit counts characters.
             for (std::size_t i = 0; i < game::SavedGame::kMaxNameLength; ++i) name += "\xc3\xa9";
             j["save_game_objects_array"]["lamp"][1] = name;
         },
         true},
        {"no saved flag", [](json& j) { j.erase("save_game_state"); }, false},
        {"nothing in it", [](json& j) { j = json::object(); }, false},
        {"a name one character longer than any the bar shows",
         [](json& j) {
             j["save_game_objects_array"]["lamp"][1] =
                 std::string(game::SavedGame::kMaxNameLength + 1, 'i');
         },
         false},
        {"a name of 100 KB",
         [](json& j) { j["save_game_objects_array"]["lamp"][1] = std::string(100000, 'L'); },
         false},
        {"a name of newlines",
         [](json& j) { j["save_game_objects_array"]["lamp"][1] = "L\nA\nM\nP"; }, false},
        {"a name holding a NUL",
         [](json& j) { j["save_game_objects_array"]["lamp"][1] = std::string("La\0mp", 5); },
         false},
        {"a name holding a tab",
         [](json& j) { j["save_game_objects_array"]["lamp"][1] = "La\tmp"; }, false},
        {"a name holding DEL",
         [](json& j) { j["save_game_objects_array"]["lamp"][1] = "La\x7fmp"; }, false},
        {"a name holding U+0085",
         [](json& j) { j["save_game_objects_array"]["lamp"][1] = "La\xc2\x85mp"; }, false},
        {"an item listed that is not held",
         [](json& j) { j["save_inventory_items_array"].push_back("sword"); }, false},
        {"an item listed that can still be picked up",
         [](json& j) { j["save_inventory_items_array"].push_back("lamp"); }, false},
        {"an item held but not listed",
         [](json& j) { j["save_inventory_items_array"] = {"lever"}; }, false},
        {"an item listed twice",
         [](json& j) {
             // Both names are held and none is missing, so comparing the list with the states as
             // sets would find nothing wrong; only the repeat gives it away.
             j["save_inventory_items_array"] = {"lever", "head", "lever"};
         },
         false},
        // Held items, puzzles and the screen must tell one story.
        {"a puzzle at a step of the quiz, which only the quiz takes",
         [](json& j) { j["save_puzzle_array"]["p01"] = {"solved2"}; }, false},
        {"the quiz at one of its steps, in its chamber",
         [](json& j) {
             j["save_current_scene"] = "scene12";
             j["save_puzzle_array"]["p12"] = {"solved"};
             // A numbered step is accepted for p14, while "solved2" on p01 above is refused.
             j["save_puzzle_array"]["p14"] = {"solved3"};
         },
         true},
        {"the main menu, which no save names",
         [](json& j) { j["save_current_scene"] = "main_screen"; }, false},
        {"the title, which no save names", [](json& j) { j["save_current_scene"] = "title"; },
         false},
        {"a close-up, where a pick-up panel carried onto it was closed",
         [](json& j) { j["save_current_scene"] = "cu_Letter"; }, true},
        {"a book's close-up", [](json& j) { j["save_current_scene"] = "cu_PurpleBook"; }, true},
        {"the ending", [](json& j) { j["save_current_scene"] = "end"; }, true},
        {"the discs while the small key has not opened them",
         [](json& j) { j["save_current_scene"] = "puzzle13"; }, false},
        {"the rotating tiles before the lit torch has opened them",
         [](json& j) { j["save_current_scene"] = "puzzle07"; }, false},
        {"the scale before the weights have opened it",
         [](json& j) { j["save_current_scene"] = "puzzle04"; }, false},
        // The gate leads to its frames once the gem key is used, and the chamber's way out to
        // the star door once the quiz is solved, whatever those puzzles say.
        {"the star door, its puzzle not yet open",
         [](json& j) { j["save_current_scene"] = "puzzle15"; }, true},
        {"the gate's frames, their puzzle not yet open",
         [](json& j) { j["save_current_scene"] = "puzzle08"; }, true},
        {"the discs once the small key has opened them",
         [](json& j) {
             j["save_current_scene"] = "puzzle13";
             // The only difference from the refused "puzzle13" case above: p13 no longer has its
             // new-game value.
             j["save_puzzle_array"]["p13"] = {"access"};
         },
         true},
        {"the stones, open from the start", [](json& j) { j["save_current_scene"] = "puzzle01"; },
         true},
        {"the unlit and the lit torch held at once",
         [](json& j) {
             j["save_game_objects_array"]["torch"][0] = "inventory";
             j["save_game_objects_array"]["littorch"][0] = "inventory";
             // List and states agree here, so the refusal can come only from the two torches being
             // held together.
             j["save_inventory_items_array"] = {"lever", "head", "torch", "littorch"};
         },
         false},
        {"the empty flask and the extract made in it held at once",
         [](json& j) {
             j["save_game_objects_array"]["flask"][0] = "inventory";
             j["save_game_objects_array"]["acid"][0] = "inventory";
             j["save_inventory_items_array"] = {"lever", "head", "flask", "acid"};
         },
         false},
        {"the lit torch held, the unlit one used",
         [](json& j) {
             j["save_game_objects_array"]["torch"][0] = "used";
             j["save_game_objects_array"]["littorch"][0] = "inventory";
             j["save_inventory_items_array"] = {"lever", "head", "littorch"};
         },
         true},
        {"the lit torch held while the unlit one still lies in its hall",
         [](json& j) {
             // "torch" is left in its new-game state, which is what sets this apart from the
             // accepted case above, where it is "used".
             j["save_game_objects_array"]["littorch"][0] = "inventory";
             j["save_inventory_items_array"] = {"lever", "head", "littorch"};
         },
         false},
        {"the extract held while the flask still stands in its room",
         [](json& j) {
             j["save_game_objects_array"]["acid"][0] = "inventory";
             j["save_inventory_items_array"] = {"lever", "head", "acid"};
         },
         false},
        {"the unlit torch held, the lit one in its lamp: one of them only is held",
         [](json& j) {
             j["save_game_objects_array"]["torch"][0] = "inventory";
             j["save_game_objects_array"]["littorch"][0] = "used";
             j["save_inventory_items_array"] = {"lever", "head", "torch"};
         },
         true},
        // What tests and tools write on purpose: where the player stands and what is used.
        {"the extract used, the flask never found, in the chamber",
         [](json& j) {
             j["save_current_scene"] = "scene12";
             // The flask keeps its new-game state here too, yet the store is accepted, because the
             // extract is used and not held. The inventory list needs no change, since used items
             // are not in it.
             j["save_game_objects_array"]["acid"][0] = "used";
         },
         true},
        {"the frog used on the stones, its puzzle never solved",
         [](json& j) {
             j["save_current_scene"] = "puzzle01";
             j["save_game_objects_array"]["frog"][0] = "used";
         },
         true},
        {"a saved flag of any text", [](json& j) { j["save_game_state"] = "whatever"; }, true},
    };
    const fs::path dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    backends::HeadlessPlatform platform({"x86_64", fs::path(STARDOOR_ASSETS), dir});
    engine::App app(platform);
    game::GameRoot root(app, {});
    // Start-up is spread over several frames. The bound of 10 turns a start that never finishes
    // into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
    ASSERT_TRUE(root.ready());
    // The number is always 1 because the folder is emptied before each case.
    const fs::path file = dir / "KQRD2.json", aside = dir / "KQRD2.json.damaged-1";
    for (const auto& c : cases) {
        // Without this, the file kept aside in an earlier case would still be there and spoil the
        // checks on this one.
        fs::remove_all(dir);
        fs::create_directory(dir);
        json store = a_saved_game();
        c.change(store);
        // Kept as text, so that later comparisons also catch a store that was rewritten with equal
        // content but other formatting.
        const std::string text = store.dump(1);
        write_file(file, text);

        root.saved().so.reset();  // as a new run would
        root.saved().open_store();
        EXPECT_EQ(root.saved().has_saved_game(), c.continued) << c.what;
        if (c.continued) {
            EXPECT_EQ(read_file(file), text) << c.what;
            EXPECT_FALSE(fs::exists(aside)) << c.what;
            continue;
        }
        EXPECT_FALSE(fs::exists(file)) << c.what;
        EXPECT_EQ(read_file(aside), text) << c.what;
        // A new game saves afresh beside it.
        root.initialise_new_game_objects();
        root.save_game();
        // Opened anew from the folder, so it judges what reached the disk and not what the game
        // holds in memory.
        EXPECT_TRUE(game::SavedGame::usable(engine::Store::open(dir, "KQRD2"))) << c.what;
        EXPECT_EQ(read_file(aside), text) << c.what;
    }
    fs::remove_all(dir);
}

// Runs lines of a play script; the first that does not hold fails the test.
void play(backends::ScriptRunner& r, const std::vector<std::string>& lines) {
    // ASSERT_FALSE leaves only this function: after a failed line the remaining lines are skipped,
    // but the calling test carries on with its next statement.
    for (const auto& line : lines) {
        const auto err = r.run_line(line);
        ASSERT_FALSE(err) << line << ": " << *err;
    }
}

TEST(SavedGame, WhenProgressCannotBeSavedThePlayerIsToldOncePerRun) {
    // The store folder cannot even be made: something that is not a folder is in the way.
    const fs::path dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    // A regular file as the parent makes creating the store folder fail for every user, even root,
    // whom folder permissions would not stop.
    write_file(dir / "a file", "");
    backends::ScriptRunner r(game::session_factory({}),
                             {"x86_64", fs::path(STARDOOR_ASSETS), dir / "a file" / "store"});
    r.start();
    // The message counts as a panel. After each pick-up a single tap must bring the count back to
    // 0, so a second message would show up as a panel left open.
    play(r, {"tap title_screen", "tap new_game_btn", "expect message cannot_save",
             "expect panels 1", "tap-panel", "expect panels 0", "wait 29", "expect scene scene01",
             // Later saves fail as well, silently now; play goes on.
             "tap hs_s01_Lever", "tap-panel", "expect panels 0", "expect inventory lever",
             "tap hs_s01_Head", "tap-panel", "expect panels 0", "expect inventory lever head",
             // A new run tells again.
             "restart", "tap title_screen", "tap new_game_btn", "expect message cannot_save"});
    fs::remove_all(dir);
}

TEST(SavedGame, AFullDiskLeavesTheLastSaveAsItWasAndIsToldOnce) {
    const fs::path dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    json store = a_saved_game();
    // The list is emptied together with the two states below, so the store stays consistent and
    // the game offers to continue it, with both items still to be picked up.
    store["save_inventory_items_array"] = json::array();
    store["save_game_objects_array"]["lever"][0] = "access";
    store["save_game_objects_array"]["head"][0] = "access";
    write_file(dir / "KQRD2.json", store.dump(1));
    backends::ScriptRunner r(game::session_factory({}), {"x86_64", fs::path(STARDOOR_ASSETS), dir});
    r.start();
    play(r, {"tap title_screen", "tap load_game_btn", "expect scene scene01", "expect panels 0"});
    // Read after loading, so that anything written while the game was being continued is already
    // part of the comparison.
    const std::string saved = read_file(dir / "KQRD2.json");
    {
        // The limit ends with this block; both pick-ups, and the saves they cause, fall inside it.
        FullDisk full;
        // The first tap-panel closes the lever's own panel, the second the message that follows.
        // The head needs just one, since the message has already been shown in this run.
        play(r, {"tap hs_s01_Lever", "tap-panel", "expect message cannot_save", "tap-panel",
                 "tap hs_s01_Head", "tap-panel", "expect panels 0", "expect inventory lever head"});
    }
    // A failed save must not have shortened or emptied the file it was meant to replace.
    EXPECT_EQ(read_file(dir / "KQRD2.json"), saved);
    // Room again: the next save lands, without a word, with what was done meanwhile.
    play(r, {"tap hs_s01_ExitLeft", "expect scene scene02", "expect panels 0",
             "expect saved_scene scene02"});
    // Read from disk. The saves made at the pick-ups failed, so both items can be here only if the
    // save on entering "scene02" wrote the whole state and not just the new scene.
    const auto inv = engine::Store::open(dir, "KQRD2").list("save_inventory_items_array");
    // Stops the test before the dereference below if the list is absent.
    ASSERT_TRUE(inv);
    EXPECT_EQ(*inv, (engine::TextList{"lever", "head"}));
    fs::remove_all(dir);
}

}  // namespace
