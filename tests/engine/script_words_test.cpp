// The one table of play-script words: every runner reads a line's arguments through it, so a
// bad number or a missing word is the same error wherever the line runs.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/app/script_words.hpp"

namespace {

using engine::ArgCount;
using engine::ArgKind;
using engine::ScriptArgs;
using engine::ScriptHost;
using engine::ScriptWord;
using engine::ScriptWords;

// A runner with nothing behind it: the rows below only record what they were given.
struct Host : ScriptHost {
    // What running() answers. It starts true so that the argument tests get past the check for a
    // running app; WhereAndWhenALineMayRun turns it off to reach that check.
    bool up = true;
    engine::Session* session() override { return nullptr; }
    bool running() const override { return up; }
};

// All rows share one handler that writes into `got`, so a case sees just the arguments that
// reached it. The handler holds this Table's address and `words` is given the address of `rows`,
// so a Table must stay where it was built: the handlers of a copy would still write into the first
// one.
struct Table {
    std::vector<std::string> got;  // the words and numbers the last row ran with
    std::vector<ScriptWord> rows;
    ScriptWords words;
    Table() {
        auto record = [this](ScriptHost&, const ScriptArgs& a) -> std::optional<std::string> {
            got.clear();
            for (std::size_t i = 0; i < a.size(); ++i) {
                for (const auto& w : a.words(i)) got.push_back(w);
                // The "=" tells a parsed number from the word it came from. Only four characters
                // of the six-decimal text are kept: 539.5 becomes "539.500000" and then "=539.",
                // and -2.5e1 becomes "=-25.".
                for (double n : a.numbers(i)) got.push_back("=" + std::to_string(n).substr(0, 4));
            }
            // The free text goes in brackets, which shows its inner spaces unchanged. A row that
            // ran with no arguments records "[]", so it can't be mistaken for a row that never
            // ran.
            if (!a.text().empty() || got.empty()) got.push_back("[" + a.text() + "]");
            return std::nullopt;
        };
        // The bool before the handler says whether the word needs a running app; `restart` is the
        // one row that does not. `expect sounds` and `expect taps` each run in one place only, one
        // headless and the other in the browser, so both refusals can be tested.
        rows = {
            {"tap",
             {{"NAME"}, {"N", ArgKind::Taps, ArgCount::Optional}},
             "",
             engine::kRunsBoth,
             true,
             record},
            {"tap-at", {{"X Y", ArgKind::Point}}, "", engine::kRunsBoth, true, record},
            {"wait", {{"S", ArgKind::Seconds}}, "", engine::kRunsBoth, true, record},
            {"random", {{"U", ArgKind::Unit, ArgCount::Many}}, "", engine::kRunsBoth, true, record},
            {"restart", {}, "", engine::kRunsBoth, false, record},
            {"expect fps", {{"N", ArgKind::Number}}, "", engine::kRunsBoth, true, record},
            {"expect panels", {{"N", ArgKind::Whole}}, "", engine::kRunsBoth, true, record},
            {"expect shown",
             {{"NAME"}, {"yes|no", ArgKind::YesNo}},
             "",
             engine::kRunsBoth,
             true,
             record},
            {"expect text",
             {{"NAME"}, {"TEXT...", ArgKind::Text}},
             "",
             engine::kRunsBoth,
             true,
             record},
            {"expect every item", {{"STATE"}}, "", engine::kRunsBoth, true, record},
            {"expect sounds",
             {{"S", ArgKind::Word, ArgCount::Many}},
             "",
             engine::kRunsHeadless,
             true,
             record},
            {"expect taps", {{"N", ArgKind::Whole}}, "", engine::kRunsInBrowser, true, record},
            {"given item",
             {{"ID", ArgKind::Word, ArgCount::Many}, {"STATE"}},
             "",
             engine::kRunsBoth,
             true,
             record},
        };
        // Comes after the rows are filled, since the table is built from them here.
        words = ScriptWords({&rows});
    }
};

TEST(ScriptWords, ALineRunsWithTheArgumentsItsShapesAllow) {
    struct Case {
        const char* line;
        std::vector<std::string> got;
    };
    // What is recorded follows the order of the shapes, words before numbers within a shape: `tap
    // door 3` gives door from NAME, then 3 and =3.00 from N. A yes or no leaves only its word.
    // `expect every item used` shows that a name may be several words long, with STATE read after
    // the last of them.
    const Case cases[] = {
        {"tap door", {"door"}},
        {"tap door 3", {"door", "3", "=3.00"}},
        {"tap-at 0 539.5", {"0", "539.5", "=0.00", "=539."}},
        {"wait 3600", {"3600", "=3600"}},
        {"random", {"[]"}},
        {"random 0 0.5", {"0", "0.5", "=0.00", "=0.50"}},
        {"expect fps -2.5e1", {"-2.5e1", "=-25."}},
        {"expect shown door no", {"door", "no"}},
        {"expect text caption", {"caption"}},
        {"  expect text caption   two  words\\nand more  ",
         {"caption", "two", "words\\nand", "more", "[two  words\\nand more]"}},
        {"expect every item used", {"used"}},
        {"expect sounds", {"[]"}},
        {"expect sounds A B", {"A", "B"}},
        // A list leaves the words that the shapes after it need.
        {"given item a b used", {"a", "b", "used"}},
        {"given item used", {"used"}},
    };
    for (const auto& c : cases) {
        Table t;
        Host host;
        // No value back means the line ran; a refusal would come back as the message itself.
        EXPECT_EQ(t.words.run(c.line, host, engine::kRunsHeadless), std::nullopt) << c.line;
        EXPECT_EQ(t.got, c.got) << c.line;
    }
}

TEST(ScriptWords, ALineThatDoesNotFitItsWordSaysHow) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Each `says` is a piece of the message, not the whole, so some rows pin the full wording and
    // others only its start. The numbers sit on the edges: 0 taps is below the least, 1 is just
    // outside [0, 1), 1e400 is too large for a double, and nan, infinity and 0x10 are refused
    // although C's own number parsing accepts them.
    const Case cases[] = {
        {"tap", "expected NAME after tap (tap NAME [N])"},
        {"tap door 0", "expected a count of taps from 1 to 1000, got 0"},
        {"tap door 2 3", "expected nothing after tap NAME [N], got 3"},
        {"tap-at 10",
         "expected a point on the stage after tap-at (x from 0 to under 960, y from 0 "
         "to under 540), got 10"},
        {"tap-at 0x10 10", "expected a point on the stage"},
        {"wait", "expected S after wait"},
        {"wait 1e400", "expected seconds from 0 to 3600 after wait, got 1e400"},
        {"wait  infinity", "expected seconds"},
        {"random 0.5 1", "expected values in [0, 1), got 1"},
        // Once a bare `expect fps` read past its line, and `expect fps x` was taken as 0.
        {"expect fps", "expected N after expect fps (expect fps N)"},
        {"expect fps x", "expected a number for N after expect fps, got x"},
        {"expect fps 15fps", "expected a number for N after expect fps, got 15fps"},
        {"expect fps nan", "expected a number"},
        {"expect panels 1.5", "expected a whole number for N after expect panels, got 1.5"},
        {"expect panels -1", "expected a whole number"},
        {"expect shown door maybe", "expected yes or no after expect shown, got maybe"},
        {"expect every item", "expected STATE after expect every item"},
        {"expect nothing", "unknown expectation nothing"},
        {"jump", "unknown command jump"},
        {"expect taps 0", "expect taps is offered only in the browser"},
        {"given item", "expected STATE after given item (given item ID ... STATE)"},
    };
    for (const auto& c : cases) {
        Table t;
        Host host;
        const auto e = t.words.run(c.line, host, engine::kRunsHeadless);
        // The next line dereferences `e`, so a line that ran without an error has to end the test
        // here.
        ASSERT_TRUE(e.has_value()) << c.line;
        EXPECT_NE(e->find(c.says), std::string::npos) << c.line << ": " << *e;
    }
}

TEST(ScriptWords, WhereAndWhenALineMayRun) {
    Table t;
    Host host;
    // The refusal is worded from the side of the place that was asked: "not offered in the
    // browser" here, "offered only in the browser" when the headless runner is given `expect
    // taps`.
    EXPECT_EQ(t.words.run("expect sounds", host, engine::kRunsInBrowser),
              "expect sounds is not offered in the browser");
    EXPECT_EQ(t.words.run("expect taps 2", host, engine::kRunsInBrowser), std::nullopt);
    host.up = false;
    EXPECT_EQ(t.words.run("wait 1", host, engine::kRunsHeadless), "the app is not running");
    // This line also lacks its N. The answer shows that the running app is checked before the
    // arguments, so a stopped app is reported rather than a missing word.
    EXPECT_EQ(t.words.run("expect fps", host, engine::kRunsHeadless), "the app is not running");
    // With the app down this must still run, or a script could not bring a stopped app back.
    EXPECT_EQ(t.words.run("restart", host, engine::kRunsHeadless), std::nullopt);
}

TEST(ScriptWords, TheReferenceShowsEveryFormOnce) {
    Table t;
    const std::string ref = t.words.reference();
    // The two spaces that end each form are part of the search. They fix where the form stops, so
    // `tap NAME [N]` with more shapes after it would not match.
    for (const char* form : {"tap NAME [N]  ", "random U ...  ", "expect text NAME TEXT...  ",
                             "expect shown NAME yes|no  "})
        EXPECT_NE(ref.find(form), std::string::npos) << form << "\n" << ref;
    // One line for each row, so a row left out or listed twice changes the count. The cast is
    // there because std::count returns a signed number and size() an unsigned one.
    EXPECT_EQ(std::count(ref.begin(), ref.end(), '\n'), static_cast<long>(t.rows.size()));
}

}  // namespace
