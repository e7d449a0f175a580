// Animations as small composable values: tweens, sequences, parallel groups, waits and calls,
// advanced by elapsed time once per displayed frame.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/tween/easing.hpp"

namespace engine {

enum class Prop { X, Y, Alpha, ScaleX, ScaleY, Rotation };

double get_prop(const DisplayObject& o, Prop p);
void set_prop(DisplayObject& o, Prop p, double v);

class Action {
  public:
    virtual ~Action() = default;
    // Consumes up to dt seconds; returns the time left over once the action has finished,
    // or a negative number while it still runs.
    virtual double update(double dt) = 0;
    // Back to the state before it first played (for reuse of a built animation).
    virtual void reset() = 0;
};
using ActionPtr = std::shared_ptr<Action>;

struct PropTo {
    Prop prop;
    double to;
    std::optional<double> from = std::nullopt;  // none: the value when the tween first plays
    bool relative = false;                      // `to` is a change from that value
};

class Tween : public Action {
  public:
    Tween(DisplayPtr target, double duration, std::vector<PropTo> props, Ease ease = Ease::Linear,
          std::function<void()> on_complete = {});
    double update(double dt) override;
    void reset() override;

  private:
    DisplayPtr target_;  // keeps its target alive until it ends
    double duration_;
    std::vector<PropTo> props_;
    Ease ease_;
    std::function<void()> on_complete_;
    std::vector<double> start_, change_;
    double elapsed_ = 0;
    bool started_ = false, done_ = false;
};

class Wait : public Action {
  public:
    explicit Wait(double seconds) : seconds_(seconds) {}
    double update(double dt) override;
    void reset() override { elapsed_ = 0; }

  private:
    double seconds_, elapsed_ = 0;
};

class Call : public Action {
  public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    double update(double dt) override;
    void reset() override { done_ = false; }

  private:
    std::function<void()> fn_;
    bool done_ = false;
};

class Sequence : public Action {
  public:
    Sequence(std::initializer_list<ActionPtr> steps) : steps_(steps) {}
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
    double update(double dt) override;
    void reset() override;

  private:
    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
};

class Parallel : public Action {
  public:
    Parallel(std::initializer_list<ActionPtr> parts) : parts_(parts) {}
    double update(double dt) override;
    void reset() override;

  private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> done_;
};

// Shorthands for building animations.
ActionPtr tween(DisplayPtr target, double duration, std::vector<PropTo> props,
                Ease ease = Ease::Linear, std::function<void()> on_complete = {});
ActionPtr wait(double seconds);
ActionPtr call(std::function<void()> fn);
ActionPtr sequence(std::initializer_list<ActionPtr> steps);
ActionPtr parallel(std::initializer_list<ActionPtr> parts);

// Owns the running animations. One started while it advances (by a callback) reads its start
// values at once and takes its first time from the next advance.
class TweenPlayer {
  public:
    void run(ActionPtr a);
    void stop(const ActionPtr& a);
    bool running(const ActionPtr& a) const;
    void advance(double dt);
    std::size_t size() const { return running_.size(); }
    void clear() {
        running_.clear();
        pending_.clear();
    }

  private:
    void flush_pending();
    std::vector<ActionPtr> running_, pending_;
    bool advancing_ = false;
};

}  // namespace engine
