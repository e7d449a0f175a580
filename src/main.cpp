// stardoor: windowed play, or headless play scripts.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "backends/headless/script_runner.hpp"
#include "backends/sdl/sdl_platform.hpp"
#include "game/game_session.hpp"
#include "game/probe/script_probe.hpp"

namespace fs = std::filesystem;

namespace {

void usage() {
    std::puts(
        "usage: stardoor [--fullscreen] [--gpu] [--store-dir DIR] [--data-dir DIR]\n"
        "                [--store-host HOST] [--developer-id ID]\n"
        "       stardoor --headless --script FILE [--store-dir DIR] [--cpu ARM|x86_64]\n"
        "       stardoor --script-words\n"
        "\n"
        "  --fullscreen      play in full screen\n"
        "  --gpu             draw with an accelerated renderer instead of the software one\n"
        "  --store-dir DIR   keep the saved game in DIR (default: the user's data folder)\n"
        "  --data-dir DIR    the cooked game files (default: assets/ beside the program)\n"
        "  --store-host HOST host of the more-games page (or STARDOOR_STORE_HOST)\n"
        "  --developer-id ID maker's id on that page (or STARDOOR_DEVELOPER_ID)\n"
        "  --headless        no window: a virtual clock, for play scripts\n"
        "  --script FILE     run a play script (with --headless)\n"
        "  --cpu FAMILY      processor family the platform reports (headless)\n"
        "  --script-words    print every word a play script can use, with its arguments");
}

fs::path default_data_dir() {
    if (char* base = SDL_GetBasePath()) {
        fs::path p = fs::path(base) / "assets";
        SDL_free(base);
        return p;
    }
    return "assets";
}

fs::path default_store_dir() {
    if (char* pref = SDL_GetPrefPath("", "stardoor")) {
        fs::path p = pref;
        SDL_free(pref);
        return p;
    }
    return ".";
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false, fullscreen = false, gpu = false, store_given = false, data_given = false;
    std::string script, cpu;
    fs::path store_dir, data_dir;
    game::GameSettings settings;
    if (const char* h = std::getenv("STARDOOR_STORE_HOST")) settings.store_host = h;
    if (const char* d = std::getenv("STARDOOR_DEVELOPER_ID")) settings.developer_id = d;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "stardoor: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--headless")
            headless = true;
        else if (a == "--fullscreen")
            fullscreen = true;
        else if (a == "--gpu")
            gpu = true;
        else if (a == "--script")
            script = value();
        else if (a == "--store-dir") {
            store_dir = value();
            store_given = true;
        } else if (a == "--data-dir") {
            data_dir = value();
            data_given = true;
        } else if (a == "--cpu")
            cpu = value();
        else if (a == "--store-host")
            settings.store_host = value();
        else if (a == "--developer-id")
            settings.developer_id = value();
        else if (a == "--script-words") {
            const engine::ScriptWords words({&engine::engine_words(), &game::script_words()});
            std::fputs(words.reference().c_str(), stdout);
            return 0;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "stardoor: unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    // Said plainly here rather than found out later: an empty folder name would mean the
    // player's own saved game, and missing game files would stop the game at its first picture.
    if (store_given && store_dir.empty()) {
        std::fprintf(stderr, "stardoor: --store-dir needs a folder name\n");
        return 2;
    }
    if (data_given && data_dir.empty()) {
        std::fprintf(stderr, "stardoor: --data-dir needs a folder name\n");
        return 2;
    }
    if (data_dir.empty()) data_dir = default_data_dir();
    if (store_dir.empty()) store_dir = default_store_dir();
    std::error_code ec;
    if (!fs::is_directory(data_dir / "art", ec) || !fs::is_directory(data_dir / "fonts", ec)) {
        std::fprintf(stderr, "stardoor: no game files (art/, fonts/) in %s\n", data_dir.c_str());
        return 2;
    }
    auto factory = game::session_factory(settings);

    if (headless) {
        if (script.empty()) {
            std::fprintf(stderr, "stardoor: --headless needs --script FILE\n");
            return 2;
        }
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        backends::HeadlessOptions opt;
        opt.data_dir = data_dir;
        opt.store_dir = store_dir;
#if defined(__aarch64__) || defined(__arm__)
        opt.cpu = "ARM";
#else
        opt.cpu = "x86_64";
#endif
        if (!cpu.empty()) opt.cpu = cpu;
        int status = 0;
        {
            backends::ScriptRunner runner(factory, opt);
            status = runner.run_file(script);
        }
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
        return status;
    }

    backends::SdlOptions opt;
    opt.fullscreen = fullscreen;
    opt.gpu = gpu;
    opt.data_dir = data_dir;
    opt.store_dir = store_dir;
    TTF_Init();
    int status = 0;
    {
        backends::SdlPlatform platform(opt);
        if (!platform.ok()) return 1;
        status = platform.run(factory);
    }
    TTF_Quit();
    return status;
}
