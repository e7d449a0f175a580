// The one saved game: written at fixed moments, offered by the main menu, put back on continue.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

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

    // Whether a store holds a game this version can continue; if not, why.
    static bool usable(const engine::Store& s) { return !refusal(s); }
    static std::optional<std::string> refusal(const engine::Store& s);

    // Tests see every save once it is done: the store as the game put it, and whether the
    // check let it through to the disk.
    using SaveWatch = std::function<void(const engine::Store&, bool accepted)>;
    static void watch_saves(SaveWatch watch) { save_watch_ = std::move(watch); }

    // More characters than the bar's label can show (two lines of its narrowest glyph): no
    // item's display name is that long.
    static constexpr std::size_t kMaxNameLength = 100;

    std::optional<engine::Store> so;

  private:
    GameRoot& root_;
    bool told_cannot_save_ = false;
    bool logged_refusal_ = false;
    static inline SaveWatch save_watch_;
};

}  // namespace game
