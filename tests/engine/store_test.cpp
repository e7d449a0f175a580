// The persistent store: values, the file on disk, atomic writes and damaged files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/store.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using engine::ListMap;
using engine::Store;
using engine::TextList;
using nlohmann::json;

using test_support::read_file;
using test_support::write_file;

// Gives every test a folder of its own, so saves, damaged copies and temp files left by one can't
// be seen by another. file() is the path that a store opened on `dir` as KQRD2 reads and writes.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_ = std::make_unique<test_support::TempDir>("store");
        dir = temp_->path();
        // With an empty path file() would be a bare name, and the tests would write into the
        // working folder.
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { temp_.reset(); }
    std::unique_ptr<test_support::TempDir> temp_;
    fs::path file() const { return dir / "KQRD2.json"; }
    fs::path dir;
};

TEST_F(StoreTest, RoundTripAndTheShapeOnDisk) {
    const fs::path where = dir / "not" / "there" / "yet";  // first run: no folder yet
    {
        // The block ends this store before the file is read back, so `back` below can only know
        // what reached the disk.
        Store s = Store::open(where, "KQRD2");
        EXPECT_FALSE(s.was_damaged());
        EXPECT_FALSE(s.has("save_game_state"));
        s.set("save_game_state", std::string("saved"));
        s.set("save_current_scene", std::string("scene04"));
        s.set("save_inventory_items_array", std::make_shared<TextList>(TextList{"lever", "head"}));
        s.set("empty_list", std::make_shared<TextList>());
        s.set("save_puzzle_array",
              std::make_shared<ListMap>(ListMap{{"p01", {"access"}}, {"p02", {"no_access"}}}));
        s.set("save_game_objects_array",
              std::make_shared<ListMap>(ListMap{{"lever", {"inventory", "Lever Arm"}},
                                                {"sword", {"no_access", "Sword"}}}));
        // Quote, backslash, line break and two-byte UTF-8 letters: the characters that JSON must
        // escape, or must carry through unharmed.
        s.set("odd text", std::string("quote \" slash \\ line\nbreak, \xc3\xa9t\xc3\xa9"));
        // Set first as a list and then as text. The later value must replace the earlier one even
        // though its kind differs, and only the text may reach the file.
        s.set("overwritten", std::make_shared<TextList>(TextList{"gone"}));
        s.set("overwritten", std::string("now text"));
        // The three missing folders are made by the time this returns; the test itself creates
        // none of them.
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(s.path(), where / "KQRD2.json");
    }
    const json on_disk = json::parse(read_file(where / "KQRD2.json"));
    // The empty list is written as json::array() because bare braces would make a null here, and
    // the store has to write [] to read a list back.
    const json expected = {
        {"save_game_state", "saved"},
        {"save_current_scene", "scene04"},
        {"save_inventory_items_array", {"lever", "head"}},
        {"empty_list", json::array()},
        {"save_puzzle_array", {{"p01", {"access"}}, {"p02", {"no_access"}}}},
        {"save_game_objects_array",
         {{"lever", {"inventory", "Lever Arm"}}, {"sword", {"no_access", "Sword"}}}},
        {"odd text", "quote \" slash \\ line\nbreak, \xc3\xa9t\xc3\xa9"},
        {"overwritten", "now text"},
    };
    EXPECT_EQ(on_disk, expected);
    EXPECT_TRUE(on_disk["empty_list"].is_array());

    Store back = Store::open(where, "KQRD2");
    EXPECT_FALSE(back.was_damaged());
    EXPECT_EQ(back.text("save_game_state"), "saved");
    EXPECT_EQ(back.text("odd text"), expected["odd text"].get<std::string>());
    // A missing key or a wrong kind gives a null pointer, so this is asserted before the value is
    // dereferenced.
    ASSERT_TRUE(back.list("save_inventory_items_array"));
    EXPECT_EQ(*back.list("save_inventory_items_array"), (TextList{"lever", "head"}));
    ASSERT_TRUE(back.list("empty_list"));
    EXPECT_TRUE(back.list("empty_list")->empty());
    ASSERT_TRUE(back.map("save_game_objects_array"));
    EXPECT_EQ(back.map("save_game_objects_array")->at("lever"),
              (TextList{"inventory", "Lever Arm"}));
    EXPECT_EQ(*back.map("save_puzzle_array"),
              (ListMap{{"p01", {"access"}}, {"p02", {"no_access"}}}));
    // Asking for the wrong kind gives nothing rather than a wrong value.
    EXPECT_FALSE(back.list("save_game_state"));
    EXPECT_FALSE(back.map("save_inventory_items_array"));
    EXPECT_FALSE(back.text("save_puzzle_array"));
    EXPECT_FALSE(back.text("missing"));
}

TEST_F(StoreTest, MembersItDoesNotKnowAreKeptOnRewrite) {
    // The unknown members are a list, a map and a text, the three kinds a store can hold. Other
    // kinds are no such members: ADamagedFileCountsAsEmptyAndIsKeptAside shows that a number or a
    // null makes the whole file damaged.
    write_file(file(), R"({"save_game_state": "saved", "from_elsewhere": ["a", "b"],)"
                       R"( "settings": {"volume": ["0.5"]}, "note": "keep me"})");
    Store s = Store::open(dir, "KQRD2");
    ASSERT_FALSE(s.was_damaged());
    s.set("save_current_scene", std::string("scene02"));
    ASSERT_TRUE(s.flush());
    const json on_disk = json::parse(read_file(file()));
    // Compares whole documents, so a member lost, changed or added shows up. The order of the
    // members plays no part.
    EXPECT_EQ(on_disk, json::parse(R"({"save_game_state": "saved", "from_elsewhere": ["a", "b"],
        "settings": {"volume": ["0.5"]}, "note": "keep me", "save_current_scene": "scene02"})"));
}

TEST_F(StoreTest, AListSharedWithTheCallerShowsItsChangesAtTheNextFlush) {
    // The test keeps its own pointers to both containers. The store must hold the same objects and
    // not copies, or the changes made below would never reach it.
    auto inventory = std::make_shared<TextList>();
    auto puzzles = std::make_shared<ListMap>(ListMap{{"p01", {"access"}}});
    {
        Store s = Store::open(dir, "KQRD2");
        s.set("inv", inventory);
        s.set("puzzles", puzzles);
        ASSERT_TRUE(s.flush());
        inventory->push_back("lever");
        (*puzzles)["p01"] = {"solved"};
        // Seen through the store at once ...
        EXPECT_EQ(*s.list("inv"), (TextList{"lever"}));
        // ... but on disk only with the next flush.
        EXPECT_EQ(json::parse(read_file(file()))["inv"], json::array());
        // Nothing was set since the last flush; only the shared containers changed. So flush()
        // can't skip the write on the ground that set() was not called.
        ASSERT_TRUE(s.flush());
    }
    json on_disk = json::parse(read_file(file()));
    EXPECT_EQ(on_disk["inv"], json({"lever"}));
    EXPECT_EQ(on_disk["puzzles"], json({{"p01", {"solved"}}}));

    // The lists a store hands out after loading are shared the same way.
    Store s = Store::open(dir, "KQRD2");
    auto loaded = s.list("inv");
    ASSERT_TRUE(loaded);
    loaded->push_back("head");
    // The pointer handed out here is gone at the end of the line. The new entry lasts because the
    // store still owns the same map.
    s.map("puzzles")->emplace("p02", TextList{"access"});
    ASSERT_TRUE(s.flush());
    on_disk = json::parse(read_file(file()));
    EXPECT_EQ(on_disk["inv"], json({"lever", "head"}));
    EXPECT_EQ(on_disk["puzzles"], json({{"p01", {"solved"}}, {"p02", {"access"}}}));
}

TEST_F(StoreTest, AnInterruptedWriteLeavesTheOldSave) {
    {
        Store s = Store::open(dir, "KQRD2");
        s.set("save_current_scene", std::string("scene03"));
        ASSERT_TRUE(s.flush());
    }
    const std::string old = read_file(file());
    // A crash between writing a temp file and renaming it leaves half a file beside, under the
    // name of an earlier version or of this one; a write still running has one too.
    fs::path legacy = file(), crashed = file(), running = file();
    // All three names get the same half-written text. `legacy` is the plain temp name, and the
    // other two have the longer form with a number and a tail.
    legacy += ".tmp";
    crashed += ".tmp-4242-0badf00d";
    running += ".tmp-4343-c0ffee00";
    for (const auto& p : {legacy, crashed, running})
        write_file(p, "{\"save_current_scene\": \"scen");
    // Age separates dead writes from live ones here: two files are made an hour old, while
    // `running` keeps the time it was just written.
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(legacy, long_ago);
    fs::last_write_time(crashed, long_ago);

    Store s = Store::open(dir, "KQRD2");
    // The leftovers must not count as damage, nor be read in place of the real file.
    EXPECT_FALSE(s.was_damaged());
    EXPECT_EQ(s.text("save_current_scene"), "scene03");
    EXPECT_EQ(read_file(file()), old);

    // The next run's save replaces the file; the crashed writes' remains are gone, the running
    // one's is not touched.
    s.set("save_current_scene", std::string("scene05"));
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(Store::open(dir, "KQRD2").text("save_current_scene"), "scene05");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
    // A directory iterator gives its entries in no fixed order, so they are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"KQRD2.json", running.filename()}));
}

TEST_F(StoreTest, AFailedWriteReturnsFalseAndKeepsTheOldFile) {
    {
        Store s = Store::open(dir, "KQRD2");
        s.set("save_current_scene", std::string("scene03"));
        ASSERT_TRUE(s.flush());
    }
    const std::string old = read_file(file());
    Store s = Store::open(dir, "KQRD2");
    // Set but not yet saved: scene09 lives only in memory while scene03 is on disk, so each later
    // check can tell which of the two it sees.
    s.set("save_current_scene", std::string("scene09"));

    // A full disk: no file may grow beyond 8 bytes.
    {
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit tiny = before;
        // Only the soft limit is lowered. The hard one stays as it was, so an ordinary user can
        // raise the soft limit again afterwards.
        tiny.rlim_cur = 8;
        // By default this signal ends the process when a write passes the limit. Once ignored, the
        // write fails with an error that flush() can report.
        const auto was = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
        // The result is kept and checked only after the limit and the signal are restored. The
        // limit holds for the whole process, so a test report written to a file in between could
        // be cut short too.
        const bool ok = s.flush();
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, was);
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(read_file(file()), old);

    // A folder that cannot be written to (not testable as root, who may write anyway).
    if (::geteuid() != 0) {
        // Without write permission no file can be created or renamed in the folder, though its
        // files can still be read. The permission is given back before the checks that follow, and
        // the final save needs it.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(s.flush());
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(read_file(file()), old);
    }
    EXPECT_EQ(Store::open(dir, "KQRD2").text("save_current_scene"), "scene03");
    // A failed save must also clear away its own half-written temp file.
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename(), "KQRD2.json") << "left behind: " << e.path();
    // A failure loses nothing in memory: the same store, flushed again once there is room, saves
    // the scene09 that was set before.
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(Store::open(dir, "KQRD2").text("save_current_scene"), "scene09");
}

TEST_F(StoreTest, NoFolderReadsNothingAndWritesNothingInTheWorkingFolder) {
    // A saved game in the working folder must not be taken for the player's.
    write_file(dir / "KQRD2.json", R"({"save_current_scene": "scene07"})");
    // The working folder belongs to the whole process, so it is noted here and put back below. The
    // checks in between are EXPECT, which carry on after a failure; an ASSERT could leave the test
    // before the folder is restored.
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    Store s = Store::open("", "KQRD2");
    EXPECT_FALSE(s.found_file());
    EXPECT_FALSE(s.has("save_current_scene"));
    s.set("save_current_scene", std::string("scene03"));
    EXPECT_FALSE(s.flush());
    fs::current_path(was);
    EXPECT_EQ(read_file(dir / "KQRD2.json"), R"({"save_current_scene": "scene07"})");
    // Counts the entries in the folder: still the one file written above, with no temp file or
    // damaged copy beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(StoreTest, ADamagedFileCountsAsEmptyAndIsKeptAside) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string content;
    };
    // The cases break different rules: the text must be one whole JSON document, its top must be
    // an object, and each member must be text, a list of texts or a map of such lists. One bad
    // member condemns the file, so a good save_game_state beside a number is not kept either. The
    // `s` after some literals keeps their NUL bytes; without it the string would stop at the first
    // NUL, and "a NUL and garbage after a store" would be a sound file.
    const Case cases[] = {
        {"not JSON", "this is not json"},
        {"empty", ""},
        {"truncated", R"({"save_game_state": "saved", "save_inventory_items_array": ["lev)"},
        {"an array", R"(["save_game_state", "saved"])"},
        {"a bare string", R"("saved")"},
        {"null", "null"},
        {"a number under a key", R"({"save_game_state": "saved", "save_current_scene": 5})"},
        {"null under a key", R"({"save_game_state": null})"},
        {"a boolean under a key", R"({"save_game_state": true})"},
        {"a number in a list", R"({"inv": ["lever", 3]})"},
        {"a list of lists", R"({"inv": [["lever"]]})"},
        {"text under a map key", R"({"puzzles": {"p01": "solved"}})"},
        {"a number in a map's list", R"({"puzzles": {"p01": [1]}})"},
        {"a map of maps", R"({"puzzles": {"p01": {"state": ["solved"]}}})"},
        {"two documents", R"({"a": "b"} {"c": "d"})"},
        {"a NUL and garbage after a store", "{\"save_game_state\": \"saved\"}\0garbage"s},
        {"a NUL after a store", "{\"save_game_state\": \"saved\"}\n\0"s},
        {"a raw NUL inside a text", "{\"save_game_state\": \"sa\0ved\"}"s},
        {"bytes that are not UTF-8", "{\"save_game_state\": \"sav\xff\"}"},
    };
    for (const auto& c : cases) {
        // Starts each case from an empty folder, which frees the name damaged-1 again; otherwise
        // the second case would be set aside under damaged-2.
        fs::remove_all(dir);
        fs::create_directory(dir);
        write_file(file(), c.content);
        Store s = Store::open(dir, "KQRD2");
        EXPECT_TRUE(s.was_damaged()) << c.what;
        EXPECT_FALSE(s.has("save_game_state")) << c.what;
        EXPECT_FALSE(s.has("inv")) << c.what;
        EXPECT_FALSE(s.has("puzzles")) << c.what;
        // Opening has already moved the file, before anything is saved.
        EXPECT_FALSE(fs::exists(file())) << c.what;
        EXPECT_EQ(read_file(dir / "KQRD2.json.damaged-1"), c.content) << c.what;

        // A new save starts from empty and leaves the damaged file where it was put.
        s.set("save_game_state", std::string("saved"));
        ASSERT_TRUE(s.flush()) << c.what;
        EXPECT_EQ(json::parse(read_file(file())), json({{"save_game_state", "saved"}})) << c.what;
        EXPECT_EQ(read_file(dir / "KQRD2.json.damaged-1"), c.content) << c.what;
    }
}

TEST_F(StoreTest, DamageFoundAgainGetsANewNameBeside) {
    write_file(file(), "first damage");
    // The store itself is not needed: open() does the moving, so its result is dropped.
    Store::open(dir, "KQRD2");
    write_file(file(), "[\"second damage\"]");
    Store::open(dir, "KQRD2");
    // Takes the next number before the store can use it. The third damaged file must then go to
    // damaged-4, as renaming onto damaged-3 would destroy what is there.
    write_file(dir / "KQRD2.json.damaged-3", "someone else's");
    write_file(file(), "{\"third\": 3}");
    Store::open(dir, "KQRD2");

    EXPECT_EQ(read_file(dir / "KQRD2.json.damaged-1"), "first damage");
    EXPECT_EQ(read_file(dir / "KQRD2.json.damaged-2"), "[\"second damage\"]");
    EXPECT_EQ(read_file(dir / "KQRD2.json.damaged-3"), "someone else's");
    EXPECT_EQ(read_file(dir / "KQRD2.json.damaged-4"), "{\"third\": 3}");

    // A sound file is not moved: a store with nothing wrong stays where it is.
    write_file(file(), "{}");
    // An empty object is a sound store without values, unlike the empty file in the test above.
    Store s = Store::open(dir, "KQRD2");
    EXPECT_FALSE(s.was_damaged());
    EXPECT_TRUE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(dir / "KQRD2.json.damaged-5"));
}

TEST_F(StoreTest, SetAsideKeepsTheFileAndEmptiesTheStore) {
    // The game uses this when the content is well formed but not a saved game it can use.
    write_file(file(), R"({"save_game_state": "saved", "save_current_scene": "nowhere"})");
    Store s = Store::open(dir, "KQRD2");
    ASSERT_TRUE(s.has("save_game_state"));
    // Takes the same path as damage found by open(): the file moves to the next free damaged name
    // and the values in memory go with it, so the next flush can't write the old ones back.
    s.set_aside();
    EXPECT_FALSE(s.has("save_game_state"));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(json::parse(read_file(dir / "KQRD2.json.damaged-1"))["save_current_scene"],
              "nowhere");
    s.set("save_game_state", std::string("saved"));
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(json::parse(read_file(file())), json({{"save_game_state", "saved"}}));
}

// A platform whose folder does not outlive the program copies what it is told of: every file
// written, and both names of one set aside, the old one being gone.
TEST_F(StoreTest, EachFileWrittenOrSetAsideIsToldOfOnce) {
    std::vector<std::string> told;
    // Notes whether the file exists at the moment of the call, which also fixes the order: a save
    // is told of once it is in place, and a move once the old name is gone. `told` is declared
    // before both stores, so it outlives the callbacks that refer to it.
    auto tell = [&](const fs::path& f) {
        told.push_back(f.filename().string() + (fs::exists(f) ? "" : " (gone)"));
    };
    Store fresh = Store::open(dir, "KQRD2", tell);
    EXPECT_TRUE(told.empty()) << "nothing there, nothing written";
    fresh.set("save_game_state", std::string("saved"));
    ASSERT_TRUE(fresh.flush());
    // One name only: the temp file used for the save is not reported.
    EXPECT_EQ(told, (std::vector<std::string>{"KQRD2.json"}));

    told.clear();
    write_file(file(), "this is not json");
    Store damaged = Store::open(dir, "KQRD2", tell);
    // open() itself reports the move, without waiting for a flush, and gives the old name before
    // the new one.
    EXPECT_EQ(told, (std::vector<std::string>{"KQRD2.json (gone)", "KQRD2.json.damaged-1"}));

    told.clear();
    // open() has already moved the damaged file away, so there is nothing to move and nobody is
    // told.
    damaged.set_aside();  // nothing under the name any more
    EXPECT_TRUE(told.empty());

    // A write that fails is no file to copy.
    told.clear();
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit tiny = before;
    // Eight bytes are too few for this store, so the write breaks off partway, as in
    // AFailedWriteReturnsFalseAndKeepsTheOldFile.
    tiny.rlim_cur = 8;
    const auto was = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    damaged.set("save_current_scene", std::string("scene09"));
    const bool ok = damaged.flush();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, was);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(told.empty());
}

}  // namespace
