// The window's settings file is outside input: whatever is in it, the game starts, says once why
// it did not use it, and never takes a wrong size or place from it.
#include "backends/sdl/window_settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using backends::read_window_settings;
using backends::WindowPlace;
using backends::WindowSettings;
using backends::write_window_settings;
using test_support::read_file;
using test_support::TempDir;
using test_support::write_file;

// An absolute XDG folder wins. A null, empty or relative one falls back to .config under home, and
// when home is not absolute either, the result is the empty path, which the last test hands to the
// reader and the writer.
TEST(WindowSettings, TheFolderFollowsXdgAndTakesOnlyAbsoluteFolders) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* dir;
    };
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/stardoor"},
        {nullptr, "/home/p", "/home/p/.config/stardoor"},
        {"", "/home/p", "/home/p/.config/stardoor"},
        {"relative/cfg", "/home/p", "/home/p/.config/stardoor"},
        {nullptr, nullptr, ""},
        {nullptr, "home/p", ""},
        {"relative", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backends::window_settings_dir(c.xdg, c.home), fs::path(c.dir))
            << (c.xdg ? c.xdg : "(none)") << " " << (c.home ? c.home : "(none)");
}

TEST(WindowSettings, WhatIsWrittenIsReadBack) {
    TempDir dir("window-settings");
    const fs::path cfg = dir.path() / "config" / "stardoor";  // made by the first write
    // A folder that does not exist yet reads as the defaults with no problem reported, so a first
    // start is not treated as a fault.
    EXPECT_EQ(read_window_settings(cfg).settings, WindowSettings{});
    EXPECT_EQ(read_window_settings(cfg).problem, "");

    // All cases go through the same folder in turn, so each write after the first replaces an
    // existing file. The x of -200 shows that a place left of the origin is legal.
    const WindowSettings cases[] = {
        {false, std::nullopt},
        {true, std::nullopt},
        {false, WindowPlace{-200, 40, 1280, 720}},
        {true, WindowPlace{1920, 0, 320, 180}},
    };
    for (const auto& s : cases) {
        ASSERT_TRUE(write_window_settings(cfg, s));
        const auto r = read_window_settings(cfg);
        EXPECT_EQ(r.problem, "");
        EXPECT_EQ(r.settings.fullscreen, s.fullscreen);
        // A place once known stays known.
        if (s.window) {
            EXPECT_EQ(r.settings.window, s.window);
        }
    }
    // Nothing is left behind but the file itself.
    int files = 0;
    // The listing would also catch a temporary file or a set-aside copy left by the writes.
    for (const auto& e : fs::directory_iterator(cfg)) {
        EXPECT_EQ(e.path().filename(), "window.json");
        ++files;
    }
    // Without the count, an empty folder would pass the loop above unnoticed.
    EXPECT_EQ(files, 1);
}

TEST(WindowSettings, WordsOfALaterVersionAreKept) {
    TempDir dir("window-settings");
    // The reader must accept a key it does not know without reporting a problem, and the write
    // below must carry it over although WindowSettings has no field for it.
    write_file(dir.path() / "window.json", R"({"fullscreen": "no", "zoom": "2"})");
    const auto r = read_window_settings(dir.path());
    EXPECT_EQ(r.problem, "");
    ASSERT_TRUE(write_window_settings(dir.path(), {true, WindowPlace{1, 2, 640, 360}}));
    // The search is on raw text, so it also depends on the writer putting one space after the
    // colon.
    EXPECT_NE(read_file(dir.path() / "window.json").find("\"zoom\": \"2\""), std::string::npos);
}

TEST(WindowSettings, ADamagedOrOddFileIsIgnoredWithAReason) {
    struct Case {
        const char* what;
        // A std::string rather than a const char* because the binary case holds a NUL byte; its
        // explicit length of 11 keeps the bytes after it.
        std::string text;  // the file's content
        const char* says;  // in the problem
        // True where the content is not an object of the accepted shape, false where it parses but
        // a value is unusable. A number as x is the first kind, a list as fullscreen the second.
        bool set_aside;    // kept beside it as window.json.damaged-1
    };
    // The width 4294967936 is 2^32 + 640, so cutting it to 32 bits would give a valid-looking 640;
    // it has to be refused before any narrowing. The last case has a valid fullscreen but lacks h,
    // and still must yield only defaults.
    const Case cases[] = {
        {"not JSON", "{\"fullscreen\": ", "not a settings file", true},
        {"empty", "", "not a settings file", true},
        {"a list", "[\"yes\"]", "not a settings file", true},
        {"numbers, not texts", R"({"x": 1, "y": 2, "w": 640, "h": 360})", "not a settings file",
         true},
        {"binary", std::string("{\"x\": \"1\0\"}", 11), "not a settings file", true},
        {"full screen neither yes nor no", R"({"fullscreen": "maybe"})", "neither yes nor no",
         false},
        {"full screen as a list", R"({"fullscreen": ["yes"]})", "neither yes nor no", false},
        {"half a place", R"({"x": "10", "y": "10"})", "needs all of x, y, w and h", false},
        {"too small", R"({"x": "0", "y": "0", "w": "100", "h": "360"})", "out of range", false},
        {"too large", R"({"x": "0", "y": "0", "w": "640", "h": "99999"})", "out of range", false},
        {"far off", R"({"x": "-999999", "y": "0", "w": "640", "h": "360"})", "out of range", false},
        {"beyond int", R"({"x": "0", "y": "0", "w": "4294967936", "h": "360"})", "out of range",
         false},
        {"not a number", R"({"x": "left", "y": "0", "w": "640", "h": "360"})", "out of range",
         false},
        {"a number and more", R"({"x": "12px", "y": "0", "w": "640", "h": "360"})",
         "out of range", false},
        {"spaces", R"({"x": " 12", "y": "0", "w": "640", "h": "360"})", "out of range", false},
        {"a fraction", R"({"x": "0", "y": "0", "w": "640.5", "h": "360"})", "out of range",
         false},
        {"nothing", R"({"x": "", "y": "0", "w": "640", "h": "360"})", "out of range", false},
        {"odd place, good choice", R"({"fullscreen": "yes", "x": "0", "y": "0", "w": "1"})",
         "needs all", false},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so that the set-aside copy is numbered 1 and nothing
        // carries over from the case before.
        TempDir dir("window-settings");
        write_file(dir.path() / "window.json", c.text);
        const auto r = read_window_settings(dir.path());
        EXPECT_NE(r.problem.find(c.says), std::string::npos) << c.what << ": " << r.problem;
        // Nothing of an odd file is used, not even its good parts.
        EXPECT_EQ(r.settings, WindowSettings{}) << c.what;
        // Compared both ways: a damaged file must be set aside, and a merely odd one must not be.
        EXPECT_EQ(fs::exists(dir.path() / "window.json.damaged-1"), c.set_aside) << c.what;
        // The next write makes a sound file again.
        ASSERT_TRUE(write_window_settings(dir.path(), {true, WindowPlace{5, 6, 800, 450}}))
            << c.what;
        // For the odd files, which stay in place, this shows that the write replaced the bad
        // values instead of keeping them as it keeps unknown words.
        const auto again = read_window_settings(dir.path());
        EXPECT_EQ(again.problem, "") << c.what;
        EXPECT_TRUE(again.settings.fullscreen) << c.what;
    }
}

TEST(WindowSettings, FilesThatAreNoFilesAreIgnored) {
    TempDir dir("window-settings");
    // A directory under the file's own name exists but cannot be read as a file, so unlike a
    // missing file it must give a problem.
    fs::create_directory(dir.path() / "window.json");
    EXPECT_NE(read_window_settings(dir.path()).problem, "");
    // A folder that cannot be made: the write says so and the game plays on.
    write_file(dir.path() / "plain", "a file, not a folder");
    // The parent is a regular file, so creating the folder fails whatever rights the test runs
    // with.
    EXPECT_FALSE(write_window_settings(dir.path() / "plain" / "stardoor", {}));
    // The empty path stands for having no settings folder: writing fails, while reading below
    // stays silent because there is no file to complain about.
    EXPECT_FALSE(write_window_settings(fs::path(), {}));
    EXPECT_EQ(read_window_settings(fs::path()).problem, "");
}

}  // namespace
