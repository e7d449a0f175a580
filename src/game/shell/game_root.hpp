// GameRoot: owns the game's state, its screens and overlays, and the operations every part shares.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/app.hpp"
#include "engine/art/art.hpp"
#include "engine/store/store.hpp"
#include "game/shell/registry.hpp"

namespace game {

class ScreenFlow;
class SavedGame;
class Intro;
class IngameMenu;
class InventoryBar;
class Panels;
class PickupRules;
class UseRules;
class Navigation;
class ScreenRules;
class SpotShow;
class KeyPlay;

struct GameSettings {
    std::string store_host = "play.google.com";
    std::string developer_id = "stardoor";
};

class GameRoot {
  public:
    GameRoot(engine::App& app, GameSettings settings);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // ---- The game's state -------------------------------------------------------------------
    // Item id -> [state word, display name]; puzzle id -> [state word]; shared with the store
    // once the game has been saved or loaded in this run.
    std::shared_ptr<engine::ListMap> game_objects_array;
    std::shared_ptr<engine::ListMap> puzzle_array;
    std::shared_ptr<engine::TextList> inventory_items_array;
    std::string current_scene;
    std::optional<std::string> game_state;  // "saved" from the first save or load of a run
    std::map<std::string, engine::TextList> dialogue_array;

    const std::string& item_state(const std::string& id) const;
    void set_item_state(const std::string& id, const std::string& state);
    const std::string& item_name(const std::string& id) const;
    const std::string& puzzle_state(const std::string& id) const;
    void set_puzzle_state(const std::string& id, const std::string& state);
    void initialise_new_game_objects();

    // ---- Screens and overlays ---------------------------------------------------------------
    // Makes the screen with this label the one shown and runs its entry before returning.
    void show_screen(const std::string& label);
    // Counts games: a completion that outlives its game checks it before it acts (in_this_game).
    std::uint64_t game_serial() const { return game_serial_; }
    // A new game and a return to the main menu end the game that was being played.
    void end_game() { ++game_serial_; }
    // Wraps a completion so that it runs only while the game that made it is still played.
    std::function<void()> in_this_game(std::function<void()> fn) const;
    // ... and only while the screen visit that made it lasts. A part's own visit state is
    // reached through Registry::in_visit, which holds the same way.
    std::function<void()> in_this_visit(std::function<void()> fn) const;
    // The title has no label; it is shown once, at start-up.
    void show_title();
    // The one inventory bar, made during start-up's first step.
    void create_bar();
    engine::Clip& screen() { return *screen_; }
    const std::string& shown_label() const { return shown_label_; }
    // Above everything shown at this moment.
    void add_overlay(const engine::DisplayPtr& overlay);
    void remove_overlay(engine::DisplayObject* overlay);

    // ---- Shared operations ------------------------------------------------------------------
    void save_game();
    void load_game_variables_populate();
    void initialise_gui();
    void inventory_update();
    void show_pick_up_panel(const std::string& item);
    void show_dialogue_panel(const std::string& message);
    void play_select();
    void play_inv();
    void play_magic();
    void set_frame_rate(double fps);

    // The three table-driven tap handlers, for parts that arm areas.
    void arm_pickup(engine::DisplayObject& area);
    void arm_use(engine::DisplayObject& area);
    void arm_navigation(engine::DisplayObject& area);
    void disarm_pickup(engine::DisplayObject& area);
    void disarm_use(engine::DisplayObject& area);

    engine::App& app() { return app_; }
    engine::Platform& platform() { return app_.platform(); }
    engine::ArtLibrary& art() { return art_; }
    const GameSettings& settings() const { return settings_; }

    ScreenFlow& flow() { return *flow_; }
    SavedGame& saved() { return *saved_; }
    Intro& intro_part() { return *intro_; }
    IngameMenu& menu() { return *menu_; }
    InventoryBar& bar() { return *bar_; }
    Panels& panels_part() { return *panels_; }
    PickupRules& pickup() { return *pickup_; }
    UseRules& use() { return *use_; }
    Navigation& navigation() { return *nav_; }
    ScreenRules& rules() { return *rules_; }
    // What the locations and puzzles registered.
    Registry& registry() { return registry_; }
    // Spots that show themselves on a hold, and play by keys.
    SpotShow& spots() { return *spots_; }
    KeyPlay& keys() { return *keys_; }

    // Start-up has shown the title.
    bool ready() const;

  private:
    // Tells the platform which screens' art the player can reach next from the one shown.
    void tell_next();

    engine::App& app_;
    engine::ArtLibrary art_;
    GameSettings settings_;
    engine::ClipPtr screen_;
    std::string shown_label_ = "none";
    std::uint64_t visit_serial_ = 0, game_serial_ = 0;
    Registry registry_;

    std::unique_ptr<ScreenFlow> flow_;
    std::unique_ptr<SavedGame> saved_;
    std::unique_ptr<Intro> intro_;
    std::unique_ptr<IngameMenu> menu_;
    std::unique_ptr<InventoryBar> bar_;
    std::unique_ptr<Panels> panels_;
    std::unique_ptr<PickupRules> pickup_;
    std::unique_ptr<UseRules> use_;
    std::unique_ptr<Navigation> nav_;
    std::unique_ptr<ScreenRules> rules_;
    std::unique_ptr<SpotShow> spots_;
    std::unique_ptr<KeyPlay> keys_;
    Parts parts_;
};

}  // namespace game
