// The game's words for play scripts: `given` lines that build a saved game from a new game, and
// the manual, which must describe every word the program knows and no other.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/headless/script_runner.hpp"
#include "game/game_session.hpp"
#include "game/shell/game_state.hpp"
#include "support/files.hpp"
#include "support/stores.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::read_file;
using test_support::write_file;

// mkdtemp replaces the X's inside tmpl's own buffer, so the string must be writable and is read
// again afterwards for the final name. When no folder can be made, the result is an empty path.
fs::path temp_dir() {
    std::string tmpl = (fs::temp_directory_path() / "stardoor-given-XXXXXX").string();
    return ::mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
}

// The expected stores are edited copies of this one, so a case spells out only what its `given`
// lines change.
json new_game() {
    return test_support::new_game_store();
}

// One game on a store folder of its own. The folder is declared before the runner because members
// are initialised in that order and the runner's settings take the path.
struct Runner {
    fs::path dir = temp_dir();
    backends::ScriptRunner r{game::session_factory({}), {"x86_64", fs::path(STARDOOR_ASSETS), dir}};
    Runner() { r.start(); }
    // The error_code overload keeps a failed clean-up from throwing out of a destructor. The
    // runner is still alive at this point, since members are destroyed after this body.
    ~Runner() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Feeds the lines in order and stops at the first refused one. The result is that line, a
    // colon and the runner's message; nullopt means that every line was accepted.
    std::optional<std::string> run(const std::vector<std::string>& lines) {
        for (const auto& l : lines)
            if (auto e = r.run_line(l)) return l + ": " + *e;
        return std::nullopt;
    }
    // Reads the file from disk again on each call, so it shows what the lines have really written
    // and not what the runner holds in memory.
    json stored() const { return json::parse(read_file(dir / "KQRD2.json")); }
};

TEST(Given, LinesChangeANewGameAndTheGameContinuesIt) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::function<void(json&)> change;  // to a new game
    };
    // Each change edits a new game's store by hand into what the lines should have written.
    // Whatever it doesn't touch must still be as in a new game.
    const Case cases[] = {
        {"a screen alone",
         {"given screen scene04"},
         [](json& j) { j["save_current_scene"] = "scene04"; }},
        {"states",
         {"given item lever used", "given puzzle p03 solved", "given item head sword used",
          "given puzzle p01 p02 solved", "given puzzle p14 solved1"},
         [](json& j) {
             // Element 0 of an item's or puzzle's array is its state. Only that element is
             // replaced, so the rest of the array must survive the `given` line.
             for (const char* id : {"lever", "head", "sword"})
                 j["save_game_objects_array"][id][0] = "used";
             j["save_puzzle_array"]["p03"][0] = "solved";
             j["save_puzzle_array"]["p01"][0] = "solved";
             j["save_puzzle_array"]["p02"][0] = "solved";
             j["save_puzzle_array"]["p14"][0] = "solved1";
         }},
        {"held items in their order, each in state inventory",
         {"given inventory torch sword"},
         [](json& j) {
             j["save_inventory_items_array"] = {"torch", "sword"};
             j["save_game_objects_array"]["torch"][0] = "inventory";
             j["save_game_objects_array"]["sword"][0] = "inventory";
         }},
        {"an item picked up goes last; one used leaves the bag",
         {"given inventory torch sword", "given item lamp inventory", "given item torch used"},
         [](json& j) {
             // Traced: the bag is torch, sword; picking up the lamp makes it torch, sword, lamp;
             // using the torch leaves sword, lamp. The other two keep their order.
             j["save_inventory_items_array"] = {"sword", "lamp"};
             j["save_game_objects_array"]["torch"][0] = "used";
             j["save_game_objects_array"]["sword"][0] = "inventory";
             j["save_game_objects_array"]["lamp"][0] = "inventory";
         }},
        {"a later inventory puts what it leaves out back as in a new game",
         {"given inventory torch head", "given inventory sword"},
         [](json& j) {
             // Torch and head don't appear here on purpose: their states must be back at the new
             // game's values, which the expected store already has.
             j["save_inventory_items_array"] = {"sword"};
             j["save_game_objects_array"]["sword"][0] = "inventory";
         }},
    };
    for (const auto& c : cases) {
        // A fresh runner and folder for each case, so that no case builds on the lines of the one
        // before.
        Runner g;
        ASSERT_EQ(g.run(c.lines), std::nullopt) << c.what;
        json want = new_game();
        c.change(want);
        // The whole store is compared, so a line that also changed something it was not asked to
        // change fails here.
        EXPECT_EQ(g.stored(), want) << c.what;
    }
    // And the game continues it, as from any saved game.
    Runner g;
    // All `given` lines stand before the first tap, because the game reads its store at the title
    // screen and refuses them from then on.
    ASSERT_EQ(g.run({"given screen scene03", "given inventory lever head", "tap title_screen",
                     "tap load_game_btn", "expect scene scene03", "expect inventory lever head",
                     "expect item head inventory"}),
              std::nullopt);
}

TEST(Given, WhatTheGameCouldNotContinueOrComesTooLateIsRefused) {
    struct Case {
        std::vector<std::string> lines;
        const char* says;
    };
    // Items and puzzles have separate state words: `used` is right for the lever but refused for
    // p01. The last case needs its tap to succeed, since the `given` after it is what must be
    // refused.
    const Case cases[] = {
        {{"given screen scene99"}, "no game screen named scene99"},
        {{"given screen title"}, "no game screen named title"},
        {{"given item shield used"}, "no item named shield in the game's tables"},
        {{"given item lever broken"}, "no item state named broken"},
        {{"given puzzle p99 solved"}, "no puzzle named p99"},
        {{"given puzzle p01 used"}, "no puzzle state named used"},
        {{"given inventory lever lever"}, "lever is given twice in the inventory"},
        // Each line must leave one game: a puzzle opened before the player stands on it.
        {{"given screen puzzle13"}, "saved on puzzle13 while p13 is not open"},
        {{"given puzzle p01 solved2"}, "the puzzle p01 never is solved2"},
        {{"given item lever"}, "expected ID ... STATE after given item, got lever"},
        {{"given colour red"}, "unknown given colour"},
        {{"tap title_screen", "given screen scene03"},
         "given comes too late: the game has already read its saved game"},
    };
    // The message is searched for and not compared whole, because run() puts the offending line in
    // front of it.
    for (const auto& c : cases) {
        Runner g;
        const auto e = g.run(c.lines);
        ASSERT_TRUE(e.has_value()) << c.lines.back();
        EXPECT_NE(e->find(c.says), std::string::npos) << *e;
    }
    // A damaged store in the folder is not built on (it is the script's mistake to say both).
    Runner g;
    // Cut-off JSON, written after the runner has started but before its first line, so the `given`
    // line is the first to meet it.
    write_file(g.dir / "KQRD2.json", "{\"save_game_state\": ");
    const auto e = g.run({"given screen scene03"});
    ASSERT_TRUE(e.has_value());
    EXPECT_NE(e->find("damaged"), std::string::npos) << *e;
}

// The forms of a reference or a manual table, with where they run.
std::map<std::string, std::string> forms_in_reference(const std::string& text) {
    // Maps each form to where it runs. Columns are parted by two or more spaces and a form's own
    // words by one, so a row `a B  both  text` gives `a B` the value `both`. Any other line, even
    // a blank one, is reported as a failure.
    std::map<std::string, std::string> out;
    static const std::regex row(R"(^(\S+(?: \S+)*)  +(script|browser|both)  +\S.*$)");
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, row))
            out[m[1]] = m[2];
        else
            ADD_FAILURE() << "not a reference line: " << line;
    }
    return out;
}

std::map<std::string, std::string> forms_in_manual(const std::string& text) {
    std::map<std::string, std::string> out;
    // Only table rows whose second cell is script, browser or both are taken. Prose, headings and
    // other tables fall through, unlike in the reference, where each line must match.
    static const std::regex row(R"(^\| `([^`]+)` \| (script|browser|both) \| .+ \|$)");
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        // A bare pipe would end the table cell, so the manual writes it with a backslash. That is
        // taken off here, and `a\|b` becomes `a|b`, to compare equal with the program's own form.
        const std::string form = std::regex_replace(m[1].str(), std::regex(R"(\\\|)"), "|");
        // Checked before the insertion below, which would make the count 1 for every form.
        EXPECT_FALSE(out.count(form)) << form << " is documented twice";
        out[form] = m[2];
    }
    return out;
}

// Compares the program's printed reference with the manual in both directions, since each loop
// alone would miss what only the other side has.
TEST(Manual, DocumentsEveryScriptWordWithItsArgumentsAndNothingElse) {
    std::string printed;
    if (FILE* p = ::popen((std::string(STARDOOR_BIN) + " --script-words").c_str(), "r")) {
        char buf[4096];
        // fread returns 0 at the end of the output. Only the n bytes just read are appended, as
        // the buffer is not null-terminated.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) printed.append(buf, n);
        EXPECT_EQ(::pclose(p), 0);
    }
    const auto known = forms_in_reference(printed);
    // If the program could not be run, the text is empty and the test stops here instead of
    // blaming the manual for every form.
    ASSERT_GT(known.size(), 0u) << "nothing printed";
    const auto documented =
        forms_in_manual(read_file(fs::path(STARDOOR_SOURCE) / "docs/PLAY_SCRIPTS.md"));
    // A form found on both sides must also agree on where it runs.
    for (const auto& [form, where] : known) {
        const auto it = documented.find(form);
        if (it == documented.end())
            ADD_FAILURE() << "docs/PLAY_SCRIPTS.md lacks `" << form << "`";
        else
            EXPECT_EQ(it->second, where) << form;
    }
    for (const auto& [form, where] : documented)
        EXPECT_TRUE(known.count(form))
            << "docs/PLAY_SCRIPTS.md documents `" << form << "`, which the program does not know";
    // --help names the flag.
    std::string help;
    // popen reads standard output only, so the flag has to be named there.
    if (FILE* p = ::popen((std::string(STARDOOR_BIN) + " --help").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) help.append(buf, n);
        ::pclose(p);
    }
    EXPECT_NE(help.find("--script-words"), std::string::npos) << help;
}

}  // namespace
