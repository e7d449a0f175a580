// Marks drawn over what can be tapped: spots that show themselves on a hold, and the focus ring
// of play by keys. They sit above the screen and the bar, below panels and menus, and take no
// taps, so what they mark stays exactly as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip.hpp"
#include "engine/tween/tween.hpp"
#include "game/guide/targets.hpp"

namespace game {

class GameRoot;

// The shape that marks a target: ways, items and spots differ by outline, not by colour alone.
const char* mark_label(TargetKind k);

class SpotShow {
  public:
    // How long the marks stay, their fade included.
    static constexpr double kSeconds = 1.5;

    explicit SpotShow(GameRoot& root) : root_(root) {}
    // A hold on the stage shows the marks; any press takes them away.
    void listen();
    void show();
    void hide();
    // The mark of each target shown now ("way", "item", "spot", "other"), in drawing order.
    std::vector<std::string> glowing() const;
    // The shape over the target of that name ("none" when unmarked).
    std::string mark_of(const std::string& name) const;

  private:
    GameRoot& root_;
    engine::ClipPtr layer_;
    engine::ActionPtr fade_;
};

// Where the marks go in the stage's children: just above the screen and the bar.
std::size_t marks_index(GameRoot& root);

}  // namespace game
