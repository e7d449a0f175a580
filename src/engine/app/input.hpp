// Presses, releases and keys as the backends hand them in: a press taps at once, as it always
// has; a finger or button that stays put where its press reached no tap handler is a hold. Keys
// arrive as identities and the game decides what they mean.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/display/geometry.hpp"

namespace engine {

class Stage;

enum class Key { Tab, Up, Down, Left, Right, Enter, Space, Escape, Backspace, Other };

struct KeyPress {
    Key key = Key::Other;
    bool shift = false;
};

// "Tab", "Shift+Tab", "Enter" ...; any other name is Key::Other (scripts press "A" or "F1").
KeyPress key_from_name(std::string_view name);
std::string_view key_name(Key k);

class Pointer {
  public:
    static constexpr double kHoldSeconds = 0.5;
    // A finger wobbles: this far (stage units) from where it came down it still holds still.
    static constexpr double kSlop = 12;

    explicit Pointer(Stage& stage) : stage_(stage) {}

    void on_hold(std::function<void(Point)> fn) { on_hold_ = std::move(fn); }
    // Runs before each press taps (what a hold or a key put on show gives way to a finger).
    void on_press(std::function<void()> fn) { on_press_ = std::move(fn); }
    // A press taps the stage there; none off the stage.
    void press(double x, double y);
    void move(double x, double y);
    void release();
    // Time passes (once per displayed frame): a hold due now fires.
    void advance(double dt);
    bool down() const { return down_.has_value(); }

  private:
    Stage& stage_;
    std::function<void(Point)> on_hold_;
    std::function<void()> on_press_;
    std::optional<Point> down_;  // where the press that may become a hold came down
    double held_ = 0;
};

}  // namespace engine
