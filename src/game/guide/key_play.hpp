// Play by keys on a desktop: a focus ring walks the screen's targets in reading order, and the
// keys a player reaches for stand for the taps they would make. Every other key changes nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/app/input.hpp"
#include "engine/display/clip.hpp"
#include "game/guide/targets.hpp"

namespace game {

class GameRoot;

class KeyPlay {
  public:
    explicit KeyPlay(GameRoot& root) : root_(root) {}
    void listen();
    void key(engine::KeyPress k);
    // The focused target's name while the ring shows, else "none".
    std::string focused() const;
    void hide_ring();

  private:
    void move_focus(int step);
    // A real tap at the point of the topmost target of that name; false when it is none.
    bool tap_target(const std::string& name);
    void show_ring(const GameTarget& t);

    GameRoot& root_;
    std::weak_ptr<engine::DisplayObject> focus_;
    engine::ClipPtr ring_;
};

// Targets in reading order: rows from the top, each row from the left.
std::vector<GameTarget> reading_order(std::vector<GameTarget> all);

}  // namespace game
