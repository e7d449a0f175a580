// The installed game with one cooked file damaged, as a disk or an update can leave it: the
// program stops with one message naming the file and exit code 1, never a signal or a hang.
#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/files.hpp"
#include "support/program.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::read_file;
using test_support::write_file;

using test_support::Outcome;

Outcome run(const std::vector<std::string>& args, const fs::path& out_file) {
    return test_support::run_program(args, out_file);
}

// The cooked data folder as links to the build's files, so one file can be damaged without
// copying 80 MB.
void link_tree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(e.path(), from);
        if (e.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(e.path(), target);
    }
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The first picture rectangle in a manifest's tree.
json* first_image(json& node) {
    if (node.contains("frames"))
        for (auto& f : node["frames"])
            if (f.contains("image") && f["image"].is_object()) return &f["image"];
    if (node.contains("children"))
        for (auto& c : node["children"])
            if (json* im = first_image(c)) return im;
    return nullptr;
}

TEST(DamagedData, OneDamagedCookedFileStopsTheGameNamingItWithExitCode1) {
    test_support::TempDir tmp("damaged-data");
    const fs::path data = tmp.path() / "data", store = tmp.path() / "store";
    const fs::path script = tmp.path() / "tiny.play";
    const std::string title = "# the title comes up\nwait 1\n";
    // Art made on first need is read where it is first shown: the in-game menu when it opens,
    // a water's pages on the first screen that shows it.
    const auto reach = [](const char* screen, const char* then) {
        return std::string("given screen ") + screen +
               "\nwait 1\ntap title_screen\ntap load_game_btn\n" + then;
    };
    const std::string menu = reach("scene01", "tap hs_Menu\n");
    const std::string lake = reach("scene10", "wait 1\n");
    const fs::path assets = STARDOOR_ASSETS;

    struct Case {
        const char* file;  // under the data folder
        const char* what;
        std::function<void(const fs::path& file, const std::string& good)> damage;
        // The files every start needs are checked before anything is read: no regular file
        // there is a usage error naming it.
        bool checked_at_start = false;
        std::string lines = "";  // the script that reaches the file; empty: the title's
    };
    const auto write = [](std::string bytes) {
        return [bytes](const fs::path& f, const std::string&) { write_file(f, bytes); };
    };
    const auto edit = [](std::function<void(json&)> change) {
        return [change](const fs::path& f, const std::string& good) {
            json m = json::parse(good);
            change(m);
            write_file(f, m.dump());
        };
    };
    const auto fifo = [](const fs::path& f, const std::string&) { ::mkfifo(f.c_str(), 0644); };
    const auto cut = [](const fs::path& f, const std::string& good) {
        write_file(f, good.substr(0, good.size() / 2));
    };
    const Case cases[] = {
        {"art/screens/title.json", "a picture off its page",
         edit([](json& m) { (*first_image(m["root"]))["x"] = 100000; })},
        {"art/screens/title.json", "nested half a million deep",
         write(std::string(500000, '[') + std::string(500000, ']'))},
        {"art/screens/title.json", "a name that is a number",
         edit([](json& m) { m["root"]["name"] = 1; })},
        {"art/screens/title.json", "cut short", cut},
        {"art/screens/title.json", "a FIFO", fifo, true},
        {"art/symbols/INGAME_POPUP.json", "a FIFO", fifo, false, menu},
        {"art/symbols/INGAME_POPUP.0.half.png", "cut short", cut, false, menu},
        {"art/screens/title.0.half.png", "cut short", cut},
        {"art/screens/title.0.half.png", "a 1x1 picture",
         [](const fs::path& f, const std::string&) {
             SDL_Surface* one =
                 SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ABGR8888);
             IMG_SavePNG(one, f.c_str());
             SDL_FreeSurface(one);
         }},
        {"art/screens/title.0.half.png", "claiming 30000x30000 pixels",
         [](const fs::path& f, const std::string& good) {
             std::string p = good;
             for (int at : {16, 20}) {
                 p[at] = 0;
                 p[at + 1] = 0;
                 p[at + 2] = 0x75;
                 p[at + 3] = 0x30;
             }
             write_file(f, p);
         }},
        {"art/screens/title.0.half.png", "a FIFO", fifo},
        {"art/symbols/INVENTORY_BAR.json", "not JSON", write("{\"root\": ")},
        // Loaded on the worker, reported on the game's thread.
        {"art/water/lakeWater.json", "a FIFO", fifo},
        {"art/water/lakeWater.json", "a picture off its page",
         edit([](json& m) { (*first_image(m["root"]))["w"] = 5000; })},
        {"art/water/lakeWater.0.half.png", "cut short", cut, false, lake},
        {"fonts/fonts.json", "a FIFO", fifo, true},
        {"fonts/fonts.json", "not JSON", write("{\"families\"")},
    };

    const auto play = [&](const std::string& lines) {
        write_file(script, lines.empty() ? title : lines);
        fs::remove_all(store);
        fs::create_directory(store);
        return run({"--headless", "--script", script.string(), "--data-dir", data.string(),
                    "--store-dir", store.string()},
                   tmp.path() / "out.txt");
    };
    link_tree(assets, data);
    {
        for (const auto& lines : {title, menu, lake}) {
            const Outcome r = play(lines);
            ASSERT_TRUE(r.finished && r.status == 0) << lines << r.output;
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.what);
        const fs::path file = data / c.file;
        fs::remove(file);
        c.damage(file, read_file(assets / c.file));
        const Outcome r = play(c.lines);
        fs::remove(file);
        fs::create_symlink(assets / c.file, file);
        EXPECT_TRUE(r.finished) << "hung";
        EXPECT_EQ(count(r.output, "\n"), 1u) << "one line: " << r.output;
        if (c.checked_at_start) {
            EXPECT_EQ(r.status, 2) << r.output;
            EXPECT_NE(r.output.find("incomplete, missing " + std::string(c.file)),
                      std::string::npos)
                << r.output;
            continue;
        }
        EXPECT_EQ(r.status, 1) << r.output;
        // One message naming the damaged file (a page too small for its pictures is named
        // beside its manifest).
        const std::string name = file.filename().string();
        EXPECT_EQ(count(r.output, "stardoor: art error: " + data.string() + "/"), 1u) << r.output;
        EXPECT_TRUE(r.output.find(name + ": ") != std::string::npos ||
                    r.output.find("(" + name + ", ") != std::string::npos)
            << r.output;
    }
}

}  // namespace
