// A deterministic platform: a virtual clock, sounds recorded by name, offscreen rendering
// (SDL without devices, fonts, and PNG files for screenshots).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/sdl_common/sdl_libraries.hpp"
#include "engine/app/platform.hpp"

struct SDL_Surface;

namespace backends {

class RecordingAudio : public engine::Audio {
  public:
    void play(const std::string& sound) override { started.push_back(sound); }
    engine::SoundHandle loop(const std::string& sound, double, int) override {
        started.push_back(sound);
        return ++last_handle;
    }
    void stop(engine::SoundHandle) override {}
    void set_volume(double v) override { volume_ = v; }
    double volume() const override { return volume_; }

    std::vector<std::string> started;
    engine::SoundHandle last_handle = 0;

  private:
    double volume_ = 1;
};

struct HeadlessOptions {
    std::string cpu = "x86_64";
    std::filesystem::path data_dir, store_dir;
    // Output pixels per stage unit: 1 draws 960x540 from the half-size art, 2 draws 1920x1080
    // from the full-size art, as a full-screen window does.
    int scale = 1;
};

class HeadlessPlatform : public engine::Platform {
  public:
    explicit HeadlessPlatform(HeadlessOptions opt);
    ~HeadlessPlatform() override;

    void set_frame_rate(double fps) override { fps_ = fps; }
    double frame_rate() const override { return fps_; }
    engine::Audio& audio() override { return audio_; }
    std::string cpu_family() const override { return opt_.cpu; }
    void open_url(const std::string& url) override { urls.push_back(url); }
    double random() override;
    void quit() override { quit_requested = true; }
    void on_app_event(std::function<void(engine::AppEvent)> h) override {
        app_event_ = std::move(h);
    }
    const std::filesystem::path& data_dir() const override { return opt_.data_dir; }
    const std::filesystem::path& store_dir() const override { return opt_.store_dir; }
    SDL_Renderer* renderer() override { return renderer_; }
    double texture_scale() const override { return opt_.scale; }

    void send(engine::AppEvent e) {
        if (app_event_) app_event_(e);
    }
    // Replays these values from now on, cycling; empty: a fixed-seed generator.
    void set_random(std::vector<double> values) {
        random_values_ = std::move(values);
        random_index_ = 0;
    }
    SDL_Surface* surface() { return surface_; }
    int scale() const { return opt_.scale; }

    RecordingAudio audio_;
    std::vector<std::string> urls;
    bool quit_requested = false;

  private:
    // First in, last out: SDL outlives the surface and the renderer.
    SdlLibraries libraries_{0};
    HeadlessOptions opt_;
    double fps_ = 30;
    std::function<void(engine::AppEvent)> app_event_;
    std::vector<double> random_values_;
    std::size_t random_index_ = 0;
    std::uint64_t seed_ = 0x9E3779B97F4A7C15ull;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace backends
