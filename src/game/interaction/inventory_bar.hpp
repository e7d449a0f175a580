// The inventory bar: one held item shown at a time, scrolling, selection and its glows.
#pragma once

#include <string>

#include "engine/display/clip.hpp"
#include "engine/display/text_field.hpp"

namespace game {

class GameRoot;

class InventoryBar {
  public:
    explicit InventoryBar(GameRoot& root) : root_(root) {}

    // Makes the one bar; it lives as long as the game and stands over every game screen.
    void create();
    engine::ClipPtr bar() const { return bar_; }

    void initialise_gui();
    void inventory_update();
    void scroll_inventory_up(const engine::Tap& tap);
    void scroll_inventory_down(const engine::Tap& tap);
    void select_inventory_item(const engine::Tap& tap);

    int inventory_item_count = 0;
    std::string item_loaded = "empty";
    std::string inventory_icon_state = "normal";
    engine::Clip* inventory_icon = nullptr;
    engine::TextField* inventory_icon_label = nullptr;

  private:
    void deselect();
    void show_item(int n);

    GameRoot& root_;
    engine::ClipPtr bar_;
};

}  // namespace game
