// The game's clock-driven heart: one displayed frame advances loads, clips, tweens and the
// per-frame handler, in that order.
#pragma once

#include <deque>
#include <functional>

#include "engine/app/async_loader.hpp"
#include "engine/app/input.hpp"
#include "engine/app/platform.hpp"
#include "engine/display/stage.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class App {
  public:
    explicit App(Platform& platform) : platform_(platform), pointer_(stage_) {}

    Platform& platform() { return platform_; }
    Stage& stage() { return stage_; }
    TweenPlayer& tweens() { return tweens_; }
    AsyncLoader& loader() { return loader_; }

    // What the backends hand in: a press (which taps), its moves and release, and key presses.
    Pointer& pointer() { return pointer_; }
    void on_key(std::function<void(KeyPress)> fn) { on_key_ = std::move(fn); }
    void key(KeyPress k) {
        if (on_key_) on_key_(k);
    }

    // One slot: the credits roll sets it, and clears it with an empty function.
    void set_frame_handler(std::function<void()> fn) { frame_handler_ = std::move(fn); }
    // Runs fn at the start of the next displayed frame (start-up steps use this).
    void on_next_frame(std::function<void()> fn) { next_frame_.push_back(std::move(fn)); }

    // Drops what was queued for later frames: next-frame steps, undelivered loads and the
    // per-frame handler, and the hold and key handlers (their owner is going away).
    void clear_queues();

    // One displayed frame, dt seconds after the previous one.
    void frame(double dt);
    std::uint64_t frames() const { return frames_; }

  private:
    Platform& platform_;
    Stage stage_;
    TweenPlayer tweens_;
    AsyncLoader loader_;
    Pointer pointer_;
    std::function<void(KeyPress)> on_key_;
    std::function<void()> frame_handler_;
    std::deque<std::function<void()>> next_frame_;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
