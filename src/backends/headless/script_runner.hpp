// Runs a play script: real taps on the real display tree, on a virtual clock.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/headless_platform.hpp"
#include "engine/app/session.hpp"
#include "engine/display/renderer.hpp"

namespace backends {

class ScriptRunner : public engine::ScriptHost {
  public:
    ScriptRunner(engine::SessionFactory factory, HeadlessOptions options);
    ~ScriptRunner() override;

    // Prints "ok N lines" or the first failure; returns the process exit status.
    int run_file(const std::filesystem::path& script);
    // One line; an error message when it did not hold.
    std::optional<std::string> run_line(const std::string& line);

    // Advances the virtual clock, running the frames that fall in it.
    void advance(double seconds);
    void start();
    engine::Session* session() { return session_.get(); }
    HeadlessPlatform* platform() { return platform_.get(); }
    bool screenshot(const std::filesystem::path& file);
    // The display now, pixel for pixel, against a picture written earlier by `screenshot`.
    std::optional<std::string> same_image(const std::filesystem::path& file);

  private:
    std::optional<std::string> expect(const std::vector<std::string>& w, const std::string& rest);
    std::optional<std::string> tap_object(const std::string& name);
    std::optional<std::string> tap_at(double x, double y);
    // What the game's probe may do.
    std::optional<std::string> tap(const std::string& name) override { return tap_object(name); }
    bool before_tap() override;
    std::optional<std::string> tap_now(const engine::DisplayObject& object) override;
    void render();
    bool running() const { return session_ && !platform_->quit_requested; }
    engine::DisplayObject* object(const std::string& name) const;

    engine::SessionFactory factory_;
    HeadlessOptions options_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<engine::Session> session_;
    std::unique_ptr<engine::Renderer> renderer_;
    double since_frame_ = 0;
    std::size_t sounds_seen_ = 0;
};

}  // namespace backends
