// Runs a play script: real taps on the real display tree, on a virtual clock.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/script_words.hpp"
#include "engine/app/session.hpp"
#include "engine/display/renderer.hpp"

namespace backends {

class ScriptRunner final : public engine::ScriptHost {
  public:
    ScriptRunner(engine::SessionFactory factory, HeadlessOptions options);
    ~ScriptRunner() override;

    // Prints "ok N lines" or the first failure; returns the process exit status.
    int run_file(const std::filesystem::path& script);
    // One line; an error message when it did not hold.
    std::optional<std::string> run_line(const std::string& line);

    // Advances the virtual clock, running the frames that fall in it.
    void advance(double seconds) override;
    void start();
    engine::Session* session() override { return session_.get(); }
    bool running() const override { return session_ && !platform_->quit_requested; }
    HeadlessPlatform* platform() { return platform_.get(); }
    bool screenshot(const std::string& file) override;
    // The display now, pixel for pixel, against a picture written earlier by `screenshot`.
    std::optional<std::string> same_image(const std::string& file) override;

  private:
    std::optional<std::string> tap(const std::string& name) override;
    bool before_tap() override;
    std::optional<std::string> tap_now(const engine::DisplayObject& object) override;
    std::optional<std::string> tap_at(double x, double y) override;
    std::optional<std::string> hold_at(double x, double y, double seconds) override;
    void press_and_lift(double x, double y);
    std::optional<std::string> key_press(engine::KeyPress k) override;
    void restart() override { start(); }
    void set_random(std::vector<double> values) override;
    void send(engine::AppEvent e) override;
    std::vector<std::string> new_sounds() override;
    std::string last_url() override;
    void render();

    engine::SessionFactory factory_;
    HeadlessOptions options_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<engine::Session> session_;
    std::unique_ptr<engine::Renderer> renderer_;
    double since_frame_ = 0;
    std::size_t sounds_seen_ = 0;
    engine::ScriptWords words_;
};

}  // namespace backends
