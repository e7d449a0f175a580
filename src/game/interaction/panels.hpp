// Message and pick-up panels: they pop up over everything and close when tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/display/clip.hpp"
#include "engine/tween/easing.hpp"

namespace game {

class GameRoot;

class Panels {
  public:
    explicit Panels(GameRoot& root) : root_(root) {}

    void fill_messages();
    void show_pick_up_panel(const std::string& item);
    void show_dialogue_panel(const std::string& message);
    // A message panel with a text of its own (a hint), not one of the message table.
    void show_text_panel(const std::string& text);
    void close_pickup_panel(const engine::Tap& tap);
    void close_dialogue_panel(const engine::Tap& tap);

    // Open panels, oldest first.
    struct Open {
        engine::ClipPtr panel;
        bool is_message;
        std::string content;
    };
    const std::vector<Open>& open() const { return open_; }

    engine::ClipPtr pick_up_panel, dialogue_panel;

  private:
    void pop_up(const engine::ClipPtr& panel, engine::Ease ease);
    void close(engine::DisplayObject* panel);

    GameRoot& root_;
    std::vector<Open> open_;
};

}  // namespace game
