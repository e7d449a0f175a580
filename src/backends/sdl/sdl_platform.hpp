// The real window: SDL2 video, input and timing, letterboxed drawing at the display's density.
#pragma once

#include <memory>
#include <random>

#include "backends/sdl/sdl_audio.hpp"
#include "engine/app/platform.hpp"
#include "engine/app/session.hpp"

struct SDL_Window;

namespace backends {

struct SdlOptions {
    bool fullscreen = false;
    bool gpu = false;  // ask for an accelerated renderer instead of SDL's software one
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
    std::string cpu_family() const override;
    void open_url(const std::string& url) override;
    double random() override { return dist_(rng_); }
    void quit() override { quit_ = true; }
    void on_app_event(std::function<void(engine::AppEvent)> h) override {
        app_event_ = std::move(h);
    }
    const std::filesystem::path& data_dir() const override { return opt_.data_dir; }
    const std::filesystem::path& store_dir() const override { return opt_.store_dir; }
    SDL_Renderer* renderer() override { return renderer_; }
    double texture_scale() const override { return texture_scale_; }

    // Runs the session until the window closes or the game quits.
    int run(const engine::SessionFactory& factory);

  private:
    void handle_tap(engine::Session& s, double wx, double wy);
    void update_texture_scale();

    SdlOptions opt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlAudio> audio_;
    double fps_ = 60;
    double texture_scale_ = 2;
    bool quit_ = false;
    std::function<void(engine::AppEvent)> app_event_;
    std::mt19937_64 rng_{std::random_device{}()};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

}  // namespace backends
