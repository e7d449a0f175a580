// Where forward tap areas lead and where the bar's back area leads from each screen.
#pragma once

#include "engine/display/display_object.hpp"

namespace game {

class GameRoot;

class Navigation {
  public:
    explicit Navigation(GameRoot& root) : root_(root) {}

    void scene_navigation(const engine::Tap& tap);
    void back_navigation(const engine::Tap& tap);

  private:
    GameRoot& root_;
};

}  // namespace game
