// Renders every screen of the game, as its entry sets it up for a new game, into a folder of
// PNG files (960 x 540), for looking over the art: build/gallery OUT_DIR
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/app.hpp"
#include "engine/display/renderer.hpp"
#include "game/interaction/panels.hpp"
#include "game/shell/game_root.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screens.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gallery OUT_DIR\n");
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    const fs::path assets = fs::canonical(fs::path(argv[0])).parent_path() / "assets";
    // A store of its own, so the gallery never touches a player's saved game.
    const fs::path store =
        fs::temp_directory_path() / ("stardoor-gallery-" + std::to_string(::getpid()));
    int status = 0, written = 0;
    {
        // The platform starts the libraries it draws with, and stops them last.
        backends::HeadlessPlatform platform({"x86_64", assets, store});
        engine::App app(platform);
        game::GameRoot root(app, {});
        for (int i = 0; i < 10 && !root.ready(); ++i) app.frame(1.0 / 30);
        app.loader().wait_idle();
        app.frame(1.0 / 15);  // the water arrives
        engine::Renderer renderer(platform.renderer(), assets / "fonts");
        auto shoot = [&](const std::string& label) {
            renderer.render(app.stage(), 960, 540);
            const fs::path file = out / (label + ".png");
            if (IMG_SavePNG(platform.surface(), file.c_str()) != 0) {
                std::fprintf(stderr, "gallery: cannot write %s\n", file.c_str());
                status = 1;
            } else {
                ++written;
            }
        };
        shoot("title");
        for (const auto& screen : game::kScreens) {
            const auto label = screen.label;
            if (label == "title") continue;
            root.show_screen(std::string(label));
            app.frame(1.0 / 15);
            shoot(std::string(label));
            // A hint that an entry pops up would lie over every later screen: close it.
            while (!root.panels_part().open().empty()) {
                const auto open = root.panels_part().open().back();
                const engine::Tap tap{open.panel.get(), open.panel.get(), 0, 0};
                if (open.is_message)
                    root.panels_part().close_dialogue_panel(tap);
                else
                    root.panels_part().close_pickup_panel(tap);
            }
        }
    }
    std::error_code ec;
    fs::remove_all(store, ec);
    std::printf("wrote %d screens to %s\n", written, out.c_str());
    return status;
}
