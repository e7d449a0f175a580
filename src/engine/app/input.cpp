#include "engine/app/input.hpp"

#include <array>
#include <cmath>
#include <string>

#include "engine/display/stage.hpp"

namespace engine {

namespace {

struct KeyRow {
    std::string_view name;
    Key key;
};
constexpr std::array<KeyRow, 9> kKeys = {{{"Tab", Key::Tab},
                                          {"Up", Key::Up},
                                          {"Down", Key::Down},
                                          {"Left", Key::Left},
                                          {"Right", Key::Right},
                                          {"Enter", Key::Enter},
                                          {"Space", Key::Space},
                                          {"Escape", Key::Escape},
                                          {"Backspace", Key::Backspace}}};

// A tap there would run something: the hit object or one of its ancestors has a handler.
bool reaches_handler(const Stage& stage, double x, double y) {
    for (const DisplayObject* o = stage.hit(x, y); o; o = o->parent())
        if (!o->handlers().empty()) return true;
    return false;
}

}  // namespace

KeyPress key_from_name(std::string_view name) {
    KeyPress k;
    constexpr std::string_view kShift = "Shift+";
    if (name.substr(0, kShift.size()) == kShift) {
        k.shift = true;
        name.remove_prefix(kShift.size());
    }
    for (const auto& row : kKeys)
        if (row.name == name) k.key = row.key;
    return k;
}

std::string_view key_name(Key k) {
    for (const auto& row : kKeys)
        if (row.key == k) return row.name;
    return "Other";
}

void Pointer::press(double x, double y) {
    if (!(x >= 0 && x < kStageWidth && y >= 0 && y < kStageHeight)) {
        down_.reset();
        return;
    }
    if (on_press_) on_press_();
    // Asked before the tap runs: what the player pressed on, not what the tap left there.
    const bool taps_something = reaches_handler(stage_, x, y);
    stage_.tap(x, y);
    // A hold never comes on top of a tap that did something.
    if (taps_something)
        down_.reset();
    else
        down_ = Point{x, y};
    held_ = 0;
}

void Pointer::move(double x, double y) {
    if (down_ && std::hypot(x - down_->x, y - down_->y) > kSlop) down_.reset();
}

void Pointer::release() {
    down_.reset();
}

void Pointer::advance(double dt) {
    if (!down_) return;
    held_ += dt;
    if (held_ + 1e-9 < kHoldSeconds) return;
    const Point at = *down_;
    down_.reset();
    if (on_hold_) on_hold_(at);
}

}  // namespace engine
