// The program as a script or a shell runs it: bad numbers in play scripts, scripts that are no
// text files, and options that name nothing are clear errors, never a crash, a hang or a pass.
// The options themselves are read by one function, tried here without starting anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "command_line.hpp"
#include "game_files.hpp"
#include "user_folders.hpp"
#include "support/files.hpp"
#include "support/program.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using test_support::read_file;
using test_support::write_file;

using test_support::Outcome;

// Callers that only need arguments start the program through here. The test without any home
// folder forks by hand instead, because it must also change the environment and the working
// folder, and this takes neither.
Outcome run(const std::vector<std::string>& args, const fs::path& out_file) {
    return test_support::run_program(args, out_file);
}

// Gives each test a temporary folder of its own for scripts, stores and captured output, so no
// test sees what another left behind.
class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // buffer. The same string then holds the finished name.
        std::string tmpl = (fs::temp_directory_path() / "stardoor-cli-XXXXXX").string();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty dir and writes relative to the working folder.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        // With an error code given, remove_all reports trouble there instead of throwing, so a
        // failed clean-up does not fail a test that passed.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs a script in a fresh store folder.
    Outcome script(const fs::path& file, std::vector<std::string> more = {}) {
        // Tests call this in a loop, and a store kept from one case could change the start of the
        // next. Removing a folder that isn't there is no error, so the first call needs no special
        // case.
        fs::remove_all(dir / "store");
        fs::create_directory(dir / "store");
        std::vector<std::string> args{
            "--headless",    "--script",    file.string(),           "--data-dir",
            STARDOOR_ASSETS, "--store-dir", (dir / "store").string()};
        args.insert(args.end(), more.begin(), more.end());
        return run(args, dir / "out.txt");
    }
    fs::path dir;
};

TEST_F(CommandLine, NumbersAPlayScriptCannotMeanAreErrorsOnTheirLine) {
    struct Case {
        std::string line;
        int status;
        const char* says;  // in the output
    };
    // The accepted rows mark the edges of each range and the refused rows lie at or past them. A
    // point may be 0 0, but x = 960 and y = 540 are already off the stage; wait takes 3600 and not
    // 3601; random takes 0 and not 1. NaN needs its own rows because every ordered comparison with
    // it is false, so a test such as x < 0 || x >= 960 would let it pass. 3e9 and 99999999999
    // don't fit a 32-bit int, and 1e400 is beyond a double.
    const Case cases[] = {
        {"tap-at 480 30", 0, "ok 1 lines"},
        {"tap-at 0 0", 0, "ok 1 lines"},
        {"tap-at nan nan", 1, ":2: expected a point on the stage after tap-at"},
        {"tap-at inf inf", 1, ":2: expected a point on the stage"},
        {"tap-at -inf 10", 1, ":2: expected a point on the stage"},
        {"tap-at 3e9 3e9", 1, ":2: expected a point on the stage"},
        {"tap-at -3e9 10", 1, ":2: expected a point on the stage"},
        {"tap-at 960 10", 1, ":2: expected a point on the stage"},
        {"tap-at 10 540", 1, ":2: expected a point on the stage"},
        {"tap-at 1e400 10", 1, ":2: expected a point on the stage"},
        {"wait 3600", 0, "ok 1 lines"},
        {"wait nan", 1, ":2: expected seconds from 0 to 3600 after wait, got nan"},
        {"wait inf", 1, ":2: expected seconds"},
        {"wait 1e308", 1, ":2: expected seconds"},
        {"wait 3601", 1, ":2: expected seconds"},
        {"wait -1", 1, ":2: expected seconds"},
        {"random 0.5 0", 0, "ok 1 lines"},
        {"random nan", 1, ":2: expected values in [0, 1), got nan"},
        {"random 0.5 inf", 1, ":2: expected values in [0, 1), got inf"},
        {"random 1", 1, ":2: expected values in [0, 1)"},
        {"tap title_screen 1", 0, "ok 1 lines"},
        {"tap title_screen 1e9", 1, ":2: expected a count of taps from 1 to 1000, got 1e9"},
        {"tap title_screen 99999999999", 1, ":2: expected a count of taps"},
        {"tap title_screen 1.5", 1, ":2: expected a count of taps"},
        {"tap title_screen nan", 1, ":2: expected a count of taps"},
    };
    const fs::path file = dir / "case.play";
    for (const auto& c : cases) {
        // The statement is put on the second line behind a comment. An error must therefore say
        // ":2:", which shows that comment lines count for the position, while "ok 1 lines" shows
        // that they don't count as statements run.
        write_file(file, "# one line\n" + c.line + "\n");
        const Outcome r = script(file);
        // Checked before the status and the output, which say little about a program that did not
        // end. Being fatal, it also stops the remaining cases.
        ASSERT_TRUE(r.finished) << c.line << ": hung";
        EXPECT_EQ(r.status, c.status) << c.line << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.line << "\n" << r.output;
    }
}

TEST_F(CommandLine, AScriptThatIsNoTextFileIsAnErrorAndNeverWaitedOn) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path&)> make;  // from a free name, the script's path
        const char* says;
    };
    // Each maker puts something at the free name and returns the path to run; the device case
    // ignores the name. Opening a FIFO for reading normally blocks until somebody opens it for
    // writing, and /dev/zero never reaches an end, so both must be refused by their kind before
    // any attempt to read them through.
    const Case cases[] = {
        {"a folder",
         [](const fs::path& p) {
             fs::create_directory(p);
             return p;
         },
         "cannot read the script: a folder"},
        {"a FIFO nobody writes to",
         [](const fs::path& p) {
             ::mkfifo(p.c_str(), 0644);
             return p;
         },
         "cannot read the script: not a regular file"},
        {"a device without end", [](const fs::path&) { return fs::path("/dev/zero"); },
         "cannot read the script: not a regular file"},
        {"binary with NUL bytes",
         [](const fs::path& p) {
             // The s suffix keeps the full length of 20 bytes. As a plain C string the text would
             // end at the NUL after 17, leaving a valid one-line script. Since that first line is
             // valid by itself, only the bytes after it can cause the refusal.
             write_file(p, "tap title_screen\n\0\x01\x02"s);
             return p;
         },
         "cannot read the script: not a text file"},
        {"nothing there", [](const fs::path& p) { return p; }, "cannot read the script"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // What a maker creates stays until TearDown, so every case needs a new name: script-1,
        // script-2 and so on. Creating a folder or FIFO over an old one would not give the kind
        // wanted.
        const fs::path file = c.make(dir / ("script-" + std::to_string(++n)));
        const Outcome r = script(file);
        ASSERT_TRUE(r.finished) << c.what << ": hung";
        EXPECT_EQ(r.status, 1) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.what << "\n" << r.output;
        // This line would mean that the unreadable script was taken for an empty one and passed.
        EXPECT_EQ(r.output.find("ok 0 lines"), std::string::npos) << c.what;
    }
}

TEST_F(CommandLine, OptionsThatNameNoFolderAreUsageErrors) {
    write_file(dir / "title.play", "tap title_screen\n");
    const std::string script = (dir / "title.play").string();
    const std::string store = (dir / "store").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // The first row is the control: the same arguments with good folders succeed, so the later
    // failures come from the folder named. The store folder isn't created in this test, so that
    // row also shows that a store which doesn't exist yet is accepted. The refusals end with 2,
    // where a bad script ends with 1.
    const Case cases[] = {
        {{"--headless", "--script", script, "--data-dir", STARDOOR_ASSETS, "--store-dir", store},
         0,
         "ok 1 lines"},
        {{"--headless", "--script", script, "--data-dir", STARDOOR_ASSETS, "--store-dir", ""},
         2,
         "--store-dir needs a folder name"},
        {{"--headless", "--script", script, "--data-dir", "", "--store-dir", store},
         2,
         "--data-dir needs a folder name"},
        {{"--headless", "--script", script, "--data-dir", (dir / "missing").string(), "--store-dir",
          store},
         2,
         "no game files"},
        {{"--headless", "--script", script, "--data-dir", dir.string(), "--store-dir", store},
         2,
         "no game files"},
        // The folders are there, their files are not.
        {{"--headless", "--script", script, "--data-dir", (dir / "hollow").string(), "--store-dir",
          store},
         2,
         "incomplete, missing fonts/fonts.json, art/screens/title.json"},
    };
    // The table holds only paths, so these can be made after it, but they must exist before the
    // loop. With both art and fonts present, the folder gets past "no game files" and is refused
    // for the files it lacks. The row that passes dir itself has neither subfolder directly inside
    // it.
    fs::create_directories(dir / "hollow" / "art");
    fs::create_directories(dir / "hollow" / "fonts");
    for (const auto& c : cases) {
        const Outcome r = run(c.args, dir / "out.txt");
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST(Options, EachOptionLandsInItsFieldAndTheEnvironmentGivesWay) {
    // Two settings come from the environment and only developer_id is also given as an option. One
    // parse thus shows both halves: the option replaces its own setting, and store_host stays as
    // it was.
    game::GameSettings env;
    env.store_host = "env.example";
    env.developer_id = "from-env";
    const auto parsed = stardoor::parse_command_line(
        {"--headless", "--script", "a.play", "--store-dir", "s", "--data-dir", "d", "--cpu", "ARM",
         "--developer-id", "me", "--fullscreen", "--gpu"},
        env);
    // std::get throws if the variant holds the other type, so the fatal check has to come first.
    ASSERT_TRUE(std::holds_alternative<stardoor::Options>(parsed));
    const auto& o = std::get<stardoor::Options>(parsed);
    EXPECT_TRUE(o.headless && o.fullscreen && o.gpu && !o.help);
    EXPECT_EQ(o.script, "a.play");
    EXPECT_EQ(o.store_dir, "s");
    EXPECT_EQ(o.data_dir, "d");
    EXPECT_EQ(o.cpu, "ARM");
    EXPECT_EQ(o.settings.store_host, "env.example");
    EXPECT_EQ(o.settings.developer_id, "me");

    // An empty command line is valid: all the switches stay off, the folders stay empty, and the
    // settings are those of the environment.
    const auto plain = stardoor::parse_command_line({}, env);
    ASSERT_TRUE(std::holds_alternative<stardoor::Options>(plain));
    const auto& p = std::get<stardoor::Options>(plain);
    EXPECT_FALSE(p.headless || p.fullscreen || p.gpu || p.help);
    EXPECT_TRUE(p.store_dir.empty() && p.data_dir.empty() && p.cpu.empty());
    EXPECT_EQ(p.settings.developer_id, "from-env");

    // The later of --fullscreen and --window wins; neither leaves the remembered choice.
    struct Choice {
        std::vector<std::string> args;
        bool fullscreen, window;
    };
    const Choice choices[] = {
        {{"--fullscreen"}, true, false},
        {{"--window"}, false, true},
        {{"--window", "--fullscreen"}, true, false},
        {{"--fullscreen", "--window"}, false, true},
    };
    // Both flags are compared because the later option must also clear the earlier one. For
    // --window --fullscreen the result is true, false and not true, true.
    for (const auto& c : choices) {
        const auto r = stardoor::parse_command_line(c.args, env);
        ASSERT_TRUE(std::holds_alternative<stardoor::Options>(r)) << c.args.back();
        EXPECT_EQ(std::get<stardoor::Options>(r).fullscreen, c.fullscreen) << c.args.back();
        EXPECT_EQ(std::get<stardoor::Options>(r).window, c.window) << c.args.back();
    }
    EXPECT_FALSE(p.window);

    // Answered at once, whatever follows.
    const auto version = stardoor::parse_command_line({"--version", "--no-such"}, env);
    ASSERT_TRUE(std::holds_alternative<stardoor::Options>(version));
    EXPECT_TRUE(std::get<stardoor::Options>(version).version);
    const auto words = stardoor::parse_command_line({"--script-words", "--no-such"}, env);
    ASSERT_TRUE(std::holds_alternative<stardoor::Options>(words));
    EXPECT_TRUE(std::get<stardoor::Options>(words).script_words);
}

TEST(Options, ALineThatCannotBeRunIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        const char* message;  // empty: no error
        bool show_usage;
    };
    // Only an unknown option asks for the usage text; the other errors name the option at fault
    // and leave it at that. An absent value and an empty one differ: --store-dir as the last word
    // "needs a value", while --store-dir "" "needs a folder name". An empty script name counts as
    // no script. --scale 2x is refused although it starts with a valid 2, so the whole value has
    // to match.
    const Case cases[] = {
        {{"--help"}, "", false},
        {{"-h", "--no-such"}, "", false},  // help is answered at once
        {{"--no-such"}, "unknown option --no-such", true},
        {{"--fullscreen", "extra"}, "unknown option extra", true},
        {{"--script"}, "--script needs a value", false},
        {{"--headless", "--script", "a.play", "--store-dir"}, "--store-dir needs a value", false},
        {{"--developer-id"}, "--developer-id needs a value", false},
        {{"--store-dir", ""}, "--store-dir needs a folder name", false},
        {{"--data-dir", ""}, "--data-dir needs a folder name", false},
        {{"--headless"}, "--headless needs --script FILE", false},
        {{"--headless", "--script", ""}, "--headless needs --script FILE", false},
        // A forgotten value is not taken from the next option.
        {{"--store-host", "--headless", "--script", "a.play"}, "--store-host needs a value", false},
        {{"--script", "--store-dir", "s"}, "--script needs a value", false},
        {{"--data-dir", "-h"}, "--data-dir needs a value", false},
        {{"--scale", "3"}, "--scale takes 1 or 2", false},
        {{"--scale", "2x"}, "--scale takes 1 or 2", false},
    };
    for (const auto& c : cases) {
        // The arguments joined again, to show in a failure message which row it was.
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        const auto parsed = stardoor::parse_command_line(c.args, {});
        // An empty message marks the rows that must parse, and in this table those are the help
        // rows, so help is what gets checked.
        if (!*c.message) {
            ASSERT_TRUE(std::holds_alternative<stardoor::Options>(parsed)) << line;
            EXPECT_TRUE(std::get<stardoor::Options>(parsed).help) << line;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<stardoor::UsageError>(parsed)) << line;
        const auto& e = std::get<stardoor::UsageError>(parsed);
        // The parser's message is compared whole, while the tests that start the program search
        // its output for a part.
        EXPECT_EQ(e.message, c.message) << line;
        EXPECT_EQ(e.show_usage, c.show_usage) << line;
    }
}

TEST_F(CommandLine, UsageErrorsEndTheProgramWithTwo) {
    // The parser's test covers the wording. These rows check that its errors reach the shell as
    // exit status 2 with the program's name in front.
    const std::vector<std::vector<std::string>> lines = {
        {"--no-such"}, {"--script"}, {"--headless"}, {"--store-dir", ""}};
    for (const auto& args : lines) {
        const Outcome r = run(args, dir / "out.txt");
        ASSERT_TRUE(r.finished) << args[0];
        EXPECT_EQ(r.status, 2) << args[0] << "\n" << r.output;
        EXPECT_NE(r.output.find("stardoor: "), std::string::npos) << args[0] << "\n" << r.output;
    }
    // Help is an answer and not an error, so it ends with 0. In the list of options further down,
    // "--script " has a trailing space, because without it the entry for --script-words would
    // satisfy the search too.
    const Outcome help = run({"--help"}, dir / "out.txt");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("usage: stardoor"), std::string::npos) << help.output;
    // Every option the program reads is in its help.
    for (const char* option :
         {"--fullscreen", "--window", "--gpu", "--store-dir", "--data-dir", "--store-host",
          "--developer-id", "--headless", "--script ", "--cpu", "--script-words", "--version",
          "--help"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    const Outcome unknown = run({"--no-such"}, dir / "out.txt");
    EXPECT_NE(unknown.output.find("stardoor: unknown option --no-such"), std::string::npos);
    EXPECT_NE(unknown.output.find("usage: stardoor"), std::string::npos) << unknown.output;
}

TEST_F(CommandLine, TheVersionIsTheBuildsOwn) {
    const Outcome r = run({"--version"}, dir / "out.txt");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.status, 0);
    // Equality and not a search: a script may read this output, so nothing may be printed besides
    // the one line. STARDOOR_VERSION has to be a string literal to join its neighbours here.
    EXPECT_EQ(r.output, "stardoor " STARDOOR_VERSION "\n");
}

TEST_F(CommandLine, TheGameFilesAreFoundBesideTheProgramOrWhereItIsInstalled) {
    // An install's layout: PREFIX/games/stardoor and PREFIX/share/games/stardoor/{art,fonts}.
    const fs::path prefix = dir / "usr", games = prefix / "games";
    const fs::path installed = prefix / "share" / "games" / "stardoor";
    fs::create_directories(games);
    const auto candidates = stardoor::data_dir_candidates(games);
    // Fatal, because the next lines index the first two candidates.
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], games / "assets");
    EXPECT_EQ(candidates[1], installed);
    // Nothing anywhere: the first, so that the error names the build's folder.
    EXPECT_EQ(stardoor::find_data_dir(games), games / "assets");
    // From here on each step adds folders and asks again, so the order of the steps matters. With
    // art alone the installed folder is not chosen and the answer falls back to the first
    // candidate; once fonts is there too, the installed one is found.
    fs::create_directories(installed / "art");
    EXPECT_EQ(stardoor::find_data_dir(games), games / "assets") << "fonts/ missing";
    fs::create_directories(installed / "fonts");
    EXPECT_EQ(stardoor::find_data_dir(games), installed);
    // A build folder beside the program comes first.
    fs::create_directories(games / "assets" / "art");
    fs::create_directories(games / "assets" / "fonts");
    EXPECT_EQ(stardoor::find_data_dir(games), games / "assets");
}

TEST_F(CommandLine, AStoreThatIsAFifoDoesNotStopTheMainMenu) {
    write_file(dir / "menu.play",
               "tap title_screen\nexpect scene main_screen\nexpect visible load_game_btn no\n");
    // The store is prepared by hand, since the fixture's script() would empty it and take the FIFO
    // away before the program starts.
    fs::create_directory(dir / "store");
    ASSERT_EQ(::mkfifo((dir / "store" / "KQRD2.json").c_str(), 0644), 0);
    const Outcome r = run({"--headless", "--script", (dir / "menu.play").string(), "--data-dir",
                           STARDOOR_ASSETS, "--store-dir", (dir / "store").string()},
                          dir / "out.txt");
    ASSERT_TRUE(r.finished) << "hung";
    EXPECT_EQ(r.status, 0) << r.output;
    struct stat st;
    // The FIFO must have been moved aside under a new name and still be a FIFO, not deleted or
    // replaced by a regular file. lstat looks at the entry without opening it, so the test can't
    // block on it either.
    EXPECT_EQ(::lstat((dir / "store" / "KQRD2.json.damaged-1").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace

namespace {

// A user as the environment and the user database describe them, with folders under `root`.
stardoor::UserEnvironment user(std::map<std::string, std::string> env, std::string db_home) {
    // Builds the two lookups by hand, so a test can describe a user without touching the real
    // environment. The pointer returned for a variable has to outlive the call, so the text lives
    // in a shared string that copies of the lambda also use. As with getenv, the next lookup
    // overwrites it: a caller must copy the HOME text before asking for another name.
    return {[env = std::move(env), keep = std::make_shared<std::string>()](
                const char* name) mutable -> const char* {
                auto it = env.find(name);
                // An unset variable gives null and one set to "" gives an empty string, so the
                // cases for HOME unset and HOME empty really differ.
                if (it == env.end()) return nullptr;
                *keep = it->second;
                return keep->c_str();
            },
            [db_home = std::move(db_home)] { return db_home; }};
}

}  // namespace

TEST_F(CommandLine, TheSavedGameNeverLandsInTheFolderTheGameStartedFrom) {
    const std::string home = (dir / "home").string(), db = (dir / "db").string();
    // A regular file where a folder is wanted stops the folder from being made even for root, whom
    // permission bits would not stop.
    write_file(dir / "a-file", "x");
    const std::string file = (dir / "a-file").string();
    fs::create_directories(dir / "locked");
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::string db_home;
        std::optional<fs::path> want;
    };
    // The order is XDG_DATA_HOME, then HOME, then the user database. An XDG_DATA_HOME that is
    // relative or a file is passed over in favour of HOME. The database counts only when HOME is
    // unset, empty or relative: in the last row HOME is an absolute path to a file, and the result
    // is no folder although db could be used. With XDG_DATA_HOME the game's folder sits directly
    // inside it, as in home/data/stardoor; the homes get .local/share/stardoor.
    const Case cases[] = {
        {"XDG_DATA_HOME first", {{"XDG_DATA_HOME", home + "/data"}, {"HOME", home}}, db,
         fs::path(home) / "data/stardoor"},
        {"HOME next", {{"HOME", home}}, db, fs::path(home) / ".local/share/stardoor"},
        {"HOME unset: the user database", {}, db, fs::path(db) / ".local/share/stardoor"},
        {"HOME empty: the user database", {{"HOME", ""}}, db, fs::path(db) / ".local/share/stardoor"},
        {"HOME relative: the user database", {{"HOME", "rel"}}, db,
         fs::path(db) / ".local/share/stardoor"},
        {"XDG_DATA_HOME relative is no folder", {{"XDG_DATA_HOME", "data"}, {"HOME", home}}, db,
         fs::path(home) / ".local/share/stardoor"},
        {"XDG_DATA_HOME a file: HOME's", {{"XDG_DATA_HOME", file}, {"HOME", home}}, db,
         fs::path(home) / ".local/share/stardoor"},
        {"no home anywhere", {}, "", std::nullopt},
        {"every home a file", {{"XDG_DATA_HOME", file}, {"HOME", file}}, db, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = stardoor::user_store_dir(user(c.env, c.db_home));
        EXPECT_EQ(got, c.want) << c.what;
        if (got) {
            // Neither home nor db is created by this test, so a folder being there means that
            // user_store_dir made it, parents included.
            EXPECT_TRUE(fs::is_directory(*got)) << c.what;
        }
    }
}

TEST_F(CommandLine, WithNoFolderForTheSavedGameTheGamePlaysOnAndWritesNothing) {
    write_file(dir / "new.play", "tap title_screen\ntap new_game_btn\nwait 1\nexpect scene scene01\n");
    write_file(dir / "a-file", "x");
    fs::create_directories(dir / "cwd");
    // The environment and the working folder are changed in the child only, so later tests in this
    // process keep theirs. No --store-dir is passed, which makes the program look for a folder
    // itself.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Every home it is given is a file, so no folder can be made in any of them.
        ::setenv("HOME", (dir / "a-file").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir / "a-file").c_str(), 1);
        // _exit ends the child without running the test program's exit handlers or flushing its
        // copied buffers. The codes tell the failures apart: 99 for the folder change, 98 for a
        // program that could not be started.
        if (::chdir((dir / "cwd").c_str()) != 0) ::_exit(99);
        // Both output streams go to this one file, so the notice about not saving is found
        // whichever of them carries it.
        const int out = ::open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl(STARDOOR_BIN, STARDOOR_BIN, "--headless", "--script", (dir / "new.play").c_str(),
                "--data-dir", STARDOOR_ASSETS, static_cast<char*>(nullptr));
        ::_exit(98);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The exit status has a meaning only if the child ended by itself and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    const std::string out = read_file(dir / "out.txt");
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_NE(out.find("playing without saving"), std::string::npos) << out;
    // The child started in this empty folder, so a save written relative to the working folder
    // would show up here.
    EXPECT_TRUE(fs::is_empty(dir / "cwd"));
}

TEST(GameFiles, AHollowDataFolderNamesWhatIsMissing) {
    EXPECT_TRUE(stardoor::missing_game_files(STARDOOR_ASSETS).empty());
    const auto missing = stardoor::missing_game_files("/nonexistent-data");
    ASSERT_FALSE(missing.empty());
    // The names are relative to the data folder and come in a fixed order, the same two that the
    // "incomplete, missing" message of the hollow folder prints.
    EXPECT_EQ(missing.front(), fs::path("fonts/fonts.json"));
    EXPECT_EQ(missing[1], fs::path("art/screens/title.json"));
}
