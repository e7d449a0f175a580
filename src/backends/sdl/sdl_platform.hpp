// The real window: SDL2 video, input and timing, drawn where the viewport places the stage.
#pragma once

#include <memory>
#include <optional>
#include <random>

#include "backends/sdl_common/sdl_audio.hpp"
#include "backends/sdl_common/sdl_libraries.hpp"
#include "backends/sdl/window_settings.hpp"
#include "engine/app/platform.hpp"
#include "engine/app/session.hpp"
#include "engine/display/viewport.hpp"

struct SDL_Window;

namespace backends {

struct SdlOptions {
    bool fullscreen = false;  // for this run: the remembered choice, or the command line's
    // Where the window's settings are kept (empty: nowhere), and what they held at start.
    std::filesystem::path settings_dir;
    WindowSettings remembered;
    bool gpu = false;  // ask for an accelerated renderer instead of SDL's software one
    std::string cpu;   // the processor family, as found out once at start
    std::filesystem::path data_dir, store_dir;
};

class SdlPlatform : public engine::Platform {
  public:
    explicit SdlPlatform(SdlOptions opt);
    ~SdlPlatform() override;
    bool ok() const { return renderer_ != nullptr; }

    void set_frame_rate(double fps) override { fps_ = fps; }
    double frame_rate() const override { return fps_; }
    engine::Audio& audio() override { return *audio_; }
    std::string cpu_family() const override { return opt_.cpu; }
    void open_url(const std::string& url) override;
    double random() override { return dist_(rng_); }
    void quit() override { quit_ = true; }
    void on_app_event(std::function<void(engine::AppEvent)> h) override {
        app_event_ = std::move(h);
    }
    const std::filesystem::path& data_dir() const override { return opt_.data_dir; }
    const std::filesystem::path& store_dir() const override { return opt_.store_dir; }
    SDL_Renderer* renderer() override { return renderer_; }
    double texture_scale() const override { return viewport_.texture_scale(); }

    // Runs the session until the window closes or the game quits.
    int run(const engine::SessionFactory& factory);

  private:
    void handle_tap(engine::Session& s, double wx, double wy);
    void handle_move(engine::Session& s, double wx, double wy);
    // Follows the size the output really has, whatever told the window its size.
    void follow_output();
    // F11 and Alt+Enter, and --fullscreen at start: the whole display, or the window again.
    void set_fullscreen(bool on);
    // The window's size and place while it is a window, as the player leaves it.
    void note_window_place();
    void save_settings();

    SdlOptions opt_;
    std::unique_ptr<SdlLibraries> libraries_;  // first in, last out
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlAudio> audio_;
    engine::Viewport viewport_;
    double fps_ = 60;
    bool quit_ = false;
    bool fullscreen_ = false;
    bool switched_ = false;  // the player chose this run; otherwise the remembered choice stays
    std::optional<WindowPlace> window_place_;
    std::function<void(engine::AppEvent)> app_event_;
    std::mt19937_64 rng_{std::random_device{}()};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

}  // namespace backends
