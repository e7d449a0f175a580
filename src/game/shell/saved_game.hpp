// The one saved game: written at fixed moments, offered by the main menu, put back on continue.
#pragma once

#include <optional>

#include "engine/store/store.hpp"

namespace game {

class GameRoot;

// The store's name; its file is NAME.json in the store folder.
inline constexpr const char* kStoreName = "KQRD2";

class SavedGame {
  public:
    explicit SavedGame(GameRoot& root) : root_(root) {}

    // Opens "KQRD2" (once per run; later calls yield the same store). A store whose content the
    // game cannot use is moved aside and counts as no saved game.
    void open_store();
    bool has_saved_game() const { return so && so->has("save_game_state"); }
    void save_game();
    void load_game_variables_populate();

    // Whether a store holds a game this version can continue.
    static bool usable(const engine::Store& s);

    std::optional<engine::Store> so;

  private:
    GameRoot& root_;
};

}  // namespace game
