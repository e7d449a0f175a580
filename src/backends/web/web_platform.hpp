// The browser page: SDL2 drawing on the page's canvas (WebGL), taps and app events handed in
// by the page's own script, which also schedules the frames and fetches the files: a file the
// game reads before the page has it waits for it (make_local).
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "backends/sdl_common/sdl_libraries.hpp"
#include "backends/web/web_audio.hpp"
#include "engine/app/platform.hpp"
#include "engine/app/session.hpp"
#include "engine/display/renderer.hpp"
#include "engine/display/viewport.hpp"

struct SDL_Window;

namespace backends {

struct WebOptions {
    std::string cpu;  // what the page found out about the device, e.g. "ARM"
    int css_w = 960, css_h = 540;
    std::filesystem::path data_dir = "/data", store_dir = "/store";
};

class WebPlatform : public engine::Platform {
  public:
    explicit WebPlatform(WebOptions opt);
    ~WebPlatform() override;
    bool ok() const { return renderer_ != nullptr; }

    void set_frame_rate(double fps) override { fps_ = fps; }
    double frame_rate() const override { return fps_; }
    engine::Audio& audio() override { return *audio_; }
    std::string cpu_family() const override { return opt_.cpu; }
    void open_url(const std::string& url) override;
    double random() override { return dist_(rng_); }
    // A page cannot close itself: the frames stop and the page says so.
    void quit() override;
    void on_app_event(std::function<void(engine::AppEvent)> h) override {
        app_event_ = std::move(h);
    }
    const std::filesystem::path& data_dir() const override { return opt_.data_dir; }
    const std::filesystem::path& store_dir() const override { return opt_.store_dir; }
    SDL_Renderer* renderer() override { return renderer_; }
    double texture_scale() const override { return viewport_.texture_scale(); }
    void make_local(const std::filesystem::path& path) const override;
    // Copied to the page's storage (localStorage), or its key removed where the file went.
    void stored(const std::filesystem::path& file) override;
    // Handed to the page, which fetches these before the rest of the background.
    void read_soon(const std::vector<std::filesystem::path>& files) override;

    // Makes the session and draws its first picture (the title).
    void start(const engine::SessionFactory& factory);
    // One displayed frame, dt seconds after the previous one; draws only what changed.
    void frame(double dt);
    // A tap at a point of the canvas, in CSS pixels from its top left corner.
    void tap(double css_x, double css_y);
    // A finger or the mouse button comes down (it taps there), moves, and is lifted. A press
    // before the game is ready (its start-up still reading files) is held and made once it is.
    void press(double css_x, double css_y);
    void move(double css_x, double css_y);
    void release();
    // A key the page forwards on a desktop, by its name ("Tab", "Enter" ...).
    void key(const std::string& name, bool shift);
    void resize(int css_w, int css_h);
    void send(engine::AppEvent e);
    bool quitted() const { return quit_; }
    // A press waits for the game to be ready.
    bool holding() const { return held_.has_value(); }

    // For the page's tests: a play-script `expect` line (empty when it holds), and where on the
    // canvas (CSS pixels) the painted centre of a visible object lies.
    std::string expect(const std::string& line);
    std::optional<std::pair<double, double>> locate(const std::string& name);

  private:
    void present();
    // Follows the canvas's size in CSS pixels and in output pixels.
    void follow_output();

    WebOptions opt_;
    std::unique_ptr<SdlLibraries> libraries_;  // first in, last out
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<engine::Session> session_;
    std::unique_ptr<engine::Renderer> drawer_;
    engine::Viewport viewport_;
    double fps_ = 15;
    bool quit_ = false;
    int taps_ = 0;  // taps that reached the stage, for the page's tests
    // The first press before the game was ready, in CSS pixels, and whether it was lifted since;
    // later ones are the same impatience and must not become taps on the next screen.
    std::optional<std::pair<double, double>> held_;
    bool held_released_ = false;
    std::function<void(engine::AppEvent)> app_event_;
    std::mt19937_64 rng_{std::random_device{}()};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

}  // namespace backends
