// The stage: the root of the display, hit testing and tap dispatch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/clip.hpp"

namespace engine {

constexpr double kStageWidth = 960;
constexpr double kStageHeight = 540;

// Something on show that takes taps: a tap at `at` really runs its handlers (it hits the object
// or one of its children, and the tap bubbles up to it).
struct Target {
    DisplayObject* object = nullptr;
    Point at;
};

class Stage {
  public:
    Stage();
    Clip& root() { return *root_; }
    const ClipPtr& root_ptr() const { return root_; }

    // The topmost visible, tappable object whose painted picture covers the stage point; none
    // for a point off the stage or not finite.
    DisplayObject* hit(double x, double y) const;
    // A real tap: runs the handlers that the hit object and its ancestors carry right now,
    // hit object first, each in attachment order. Handlers added or removed meanwhile count
    // from the next tap.
    void tap(double x, double y);

    // The topmost object on show with this name (for scripts).
    DisplayObject* find_visible(const std::string& name) const;
    // Centre of an object's painted pixels (its own and its children's) that lie on the stage,
    // in stage units; none when nothing of it is painted there.
    static std::optional<Point> painted_centre(const DisplayObject& obj);

    // Every visible object with tap handlers that a tap at one of its painted points reaches,
    // with such a point (the one nearest its painted centre), in drawing order, bottom first.
    // Objects covered wholly by others are left out: no tap can reach them.
    std::vector<Target> targets() const;

    // Steps every playing clip on the stage by one frame, hidden ones too (they go on playing).
    void advance_clips();

  private:
    ClipPtr root_;
};

}  // namespace engine
