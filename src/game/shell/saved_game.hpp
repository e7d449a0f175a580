// The one saved game: written at fixed moments, offered by the main menu, put back on continue.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/store/store.hpp"

namespace game {

class GameRoot;

// The store's name; its file is NAME.json in the store folder.
inline constexpr const char* kStoreName = "KQRD2";

class SavedGame {
  public:
    explicit SavedGame(GameRoot& root) : root_(root) {}

    // Opens "KQRD2" (once per run; later calls yield the same store). A store file whose content
    // the game cannot use is moved aside and counts as no saved game.
    void open_store();
    bool has_saved_game() const { return so && so->has("save_game_state"); }
    // The first save of a run that cannot be written tells the player so, once.
    void save_game();
    void load_game_variables_populate();

    // Whether a store holds a game this version can continue.
    static bool usable(const engine::Store& s);

    // More characters than the bar's label can show (two lines of its narrowest glyph): no
    // item's display name is that long.
    static constexpr std::size_t kMaxNameLength = 100;

    std::optional<engine::Store> so;

  private:
    GameRoot& root_;
    bool told_cannot_save_ = false;
};

}  // namespace game
