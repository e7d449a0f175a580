// The ending: the picture comes out of a white screen, then the credits roll across it and come
// to rest.
#pragma once

#include <memory>

#include "engine/tween/tween.hpp"
#include "game/shell/registry.hpp"

namespace game {

class Ending : public Part {
  public:
    struct Visit {
        engine::ActionPtr endAppearTween;
        engine::DisplayPtr credits;  // the strip, while it rolls
    };
    using VisitPtr = std::shared_ptr<Visit>;

    explicit Ending(GameRoot& root);

    // The entry's own steps: the white cover fades out over 5 s, then the credits roll.
    void initialise_end(const VisitPtr& v);
    void show_credits(const VisitPtr& v);
    // Once per displayed frame while the credits roll: 5 units left, until the strip has
    // passed -1980; the next frame puts it back there, where it rests.
    void credits_roll(Visit& v);

    // Where the strip rests, and how far it moves per displayed frame.
    static constexpr double kCreditsRest = -1980;
    static constexpr double kCreditsStep = 5;

  private:
    void stop_roll(Visit& v);
};

}  // namespace game
