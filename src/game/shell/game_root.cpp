/*
 * Holds the game's state tables and current screen, owns the parts that act on them, and is the
 * place through which those parts reach each other. Construction builds the parts, shows the title
 * and then starts the flow. Later screen changes run the old screen's leaving hooks, swap the art
 * and call the entry for the new kind of screen. Serial numbers for the game and the visit let
 * delayed callbacks notice that they are out of date. Saving, panels, sounds and tap rules are
 * passed on to the part that does the work.
 */
#include "game/shell/game_root.hpp"

#include "game/guide/key_play.hpp"
#include "game/guide/marks.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/interaction/navigation.hpp"
#include "game/interaction/panels.hpp"
#include "game/interaction/pickup_rules.hpp"
#include "game/interaction/screen_rules.hpp"
#include "game/interaction/use_rules.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/ingame_menu.hpp"
#include "game/shell/intro.hpp"
#include "game/shell/next_screens.hpp"
#include "game/shell/saved_game.hpp"
#include "game/shell/screen_flow.hpp"
#include "game/shell/screens.hpp"

namespace game {

namespace {
// Returned by reference when a table has no value for an id, so it must live as long as the
// program, not in the getter.
const std::string kNone;
}

GameRoot::GameRoot(engine::App& app, GameSettings settings)
    : game_objects_array(std::make_shared<engine::ListMap>()),
      puzzle_array(std::make_shared<engine::ListMap>()),
      inventory_items_array(std::make_shared<engine::TextList>()),
      app_(app),
      art_(
          app.platform().data_dir() / "art", app.platform().renderer(),
          [&p = app.platform()] { return p.texture_scale(); }, app.platform()),
      settings_(std::move(settings)) {
    // Each part gets a reference to a root still being built, so a part's constructor can rely
    // just on the members made before it. Changing this order can hand a part a null pointer.
    flow_ = std::make_unique<ScreenFlow>(*this);
    saved_ = std::make_unique<SavedGame>(*this);
    intro_ = std::make_unique<Intro>(*this);
    menu_ = std::make_unique<IngameMenu>(*this);
    bar_ = std::make_unique<InventoryBar>(*this);
    panels_ = std::make_unique<Panels>(*this);
    pickup_ = std::make_unique<PickupRules>(*this);
    use_ = std::make_unique<UseRules>(*this);
    nav_ = std::make_unique<Navigation>(*this);
    rules_ = std::make_unique<ScreenRules>(*this);
    spots_ = std::make_unique<SpotShow>(*this);
    keys_ = std::make_unique<KeyPlay>(*this);
    parts_ = compose_parts(*this);

    // The title goes up first, so the window can show it before the rest of start-up runs.
    show_title();
    flow_->start();
}

GameRoot::~GameRoot() {
    // What the game queued must not outlive it: tweens, next-frame steps, loads in flight and the
    // per-frame handler all call back into its parts.
    app_.tweens().clear();
    app_.clear_queues();
}

// The game's number is copied now and compared when the callback runs; if another game has begun
// by then, nothing happens. The wrapper holds a plain pointer to this object, which is why the
// destructor empties the queues.
std::function<void()> GameRoot::in_this_game(std::function<void()> fn) const {
    return [this, game = game_serial_, fn = std::move(fn)] {
        if (game_serial_ == game) fn();
    };
}

// Also tied to the visit: each change of screen raises that number, so leaving a screen and coming
// back does not revive a callback from the earlier visit.
std::function<void()> GameRoot::in_this_visit(std::function<void()> fn) const {
    return [this, game = game_serial_, visit = visit_serial_, fn = std::move(fn)] {
        if (game_serial_ == game && visit_serial_ == visit) fn();
    };
}

bool GameRoot::ready() const {
    return flow_->started();
}

// ---- Tables ---------------------------------------------------------------------------------

const std::string& GameRoot::item_state(const std::string& id) const {
    auto it = game_objects_array->find(id);
    return it == game_objects_array->end() || it->second.empty() ? kNone : it->second[0];
}

// States only move on: whatever a loaded game held, no rule can give back a used item or
// reopen a solved puzzle. Only the new-game set-up goes back, and it writes the tables whole.
void GameRoot::set_item_state(const std::string& id, const std::string& state) {
    // An unknown id gets a new entry here. It is given two slots, state and display name, because
    // item_name reads the second.
    auto& entry = (*game_objects_array)[id];
    if (entry.empty()) entry.resize(2);
    // A state of equal or lower rank is ignored without notice, so callers may repeat a change
    // freely but cannot use this to undo one.
    if (item_rank(state) > item_rank(entry[0])) entry[0] = state;
}

const std::string& GameRoot::item_name(const std::string& id) const {
    auto it = game_objects_array->find(id);
    return it == game_objects_array->end() || it->second.size() < 2 ? kNone : it->second[1];
}

const std::string& GameRoot::puzzle_state(const std::string& id) const {
    auto it = puzzle_array->find(id);
    return it == puzzle_array->end() || it->second.empty() ? kNone : it->second[0];
}

void GameRoot::set_puzzle_state(const std::string& id, const std::string& state) {
    auto& entry = (*puzzle_array)[id];
    // An entry with no state yet takes whatever comes; after that, just a state of higher rank
    // replaces the old one.
    if (entry.empty() || puzzle_rank(state) > puzzle_rank(entry[0])) entry = {state};
}

void GameRoot::initialise_new_game_objects() {
    for (const auto& row : kItems)
        (*game_objects_array)[std::string(row.id)] = {std::string(row.new_game_state),
                                                      std::string(row.display_name)};
    for (const auto& row : kPuzzles)
        (*puzzle_array)[std::string(row.id)] = {std::string(row.new_game_state)};
    current_scene = "scene01";
    // A new list replaces the shared one, so anything still holding the old pointer keeps the old
    // game's list. The interface is set up last, once the tables, scene and list are those of the
    // new game.
    inventory_items_array = std::make_shared<engine::TextList>();
    initialise_gui();
}

// ---- Screens ----------------------------------------------------------------------------------

void GameRoot::create_bar() {
    // The stage holds the screen, then the bar, then overlays in the order they are added.
    bar_->create();
    bar_->bar()->set_visible(false);
    // Position 1 is right above the screen only if a screen already stands at 0, so the title has
    // to be up before the bar is created.
    app_.stage().root().add_child_at(bar_->bar(), 1);
}

// The title is put up here directly because show_screen refuses its label. No leaving hooks run
// and the visit number stays as it is.
void GameRoot::show_title() {
    screen_ = art_.screen("title");
    shown_label_ = "title";
    auto& root = app_.stage().root();
    root.add_child_at(screen_, 0);
    tell_next();
}

void GameRoot::show_screen(const std::string& label) {
    const ScreenRow* row = find_screen(label);
    if (!row || row->kind == ScreenKind::Title)
        engine::art_error("no screen can be shown under the label '" + label + "'");
    // The hooks run while the old screen is still on the stage, so they can still reach its
    // objects.
    registry_.run_leave(shown_label_);
    auto& root = app_.stage().root();
    // The old screen's textures go before the new ones are made, so an entry never holds both.
    // Art that cannot be read ends the game (art_error) whichever comes first.
    if (screen_) root.remove_child(screen_.get());
    // The stage has dropped its reference by now; this one would otherwise keep the old screen's
    // objects alive while the new art is made.
    screen_.reset();
    // Needs the old label, so it has to come before shown_label_ is changed below.
    art_.let_go("screens/" + shown_label_);
    flow_->water_leave(*row);
    screen_ = art_.screen(label);
    root.add_child_at(screen_, 0);
    shown_label_ = label;
    // Raised before the entry runs, so callbacks wrapped during the entry carry the new number
    // while those from the old screen fall silent.
    ++visit_serial_;
    bar_->bar()->set_visible(shows_bar(label));
    // The entry comes after the screen, label and bar are in place, since entry code looks up
    // objects on the current screen.
    switch (row->kind) {
        case ScreenKind::MainMenu:
            flow_->main_menu_entry();
            break;
        case ScreenKind::CloseUp:
            flow_->close_up_entry(label);
            break;
        default:
            flow_->standard_entry(*row);
            break;
    }
    tell_next();
}

// Names the files of the screens that may follow, chosen from the label shown and the current
// scene, so the platform can read them ahead of the change.
void GameRoot::tell_next() {
    std::vector<std::filesystem::path> files;
    for (const auto& label : next_screens(shown_label_, current_scene))
        files.push_back(platform().data_dir() / "art" / "screens" / (label + ".json"));
    platform().read_soon(files);
}

void GameRoot::add_overlay(const engine::DisplayPtr& overlay) {
    app_.stage().root().add_child(overlay);
}

// A change of screen takes down the screen object alone. Whoever adds an overlay must remove it,
// as a puzzle does in its leaving hook.
void GameRoot::remove_overlay(engine::DisplayObject* overlay) {
    app_.stage().root().remove_child(overlay);
}

// ---- Shared operations --------------------------------------------------------------------------

void GameRoot::save_game() {
    saved_->save_game();
}
void GameRoot::load_game_variables_populate() {
    saved_->load_game_variables_populate();
}
void GameRoot::initialise_gui() {
    bar_->initialise_gui();
}
void GameRoot::inventory_update() {
    bar_->inventory_update();
}
void GameRoot::show_pick_up_panel(const std::string& item) {
    panels_->show_pick_up_panel(item);
}
void GameRoot::show_dialogue_panel(const std::string& m) {
    panels_->show_dialogue_panel(m);
}
void GameRoot::play_select() {
    menu_->play_select();
}
void GameRoot::play_inv() {
    menu_->play_inv();
}
void GameRoot::play_magic() {
    menu_->play_magic();
}
void GameRoot::set_frame_rate(double fps) {
    platform().set_frame_rate(fps);
}

// The part and the handler's name together identify the attachment, and disarm_pickup must pass
// the same pair. The handler keeps a plain pointer to the part, which this object owns.
void GameRoot::arm_pickup(engine::DisplayObject& area) {
    area.attach(pickup_.get(), "pickup_item",
                [p = pickup_.get()](const engine::Tap& t) { p->pickup_item(t); });
}
void GameRoot::arm_use(engine::DisplayObject& area) {
    area.attach(use_.get(), "use_inventory_item",
                [u = use_.get()](const engine::Tap& t) { u->use_inventory_item(t); });
}
void GameRoot::arm_navigation(engine::DisplayObject& area) {
    area.attach(nav_.get(), "scene_navigation",
                [n = nav_.get()](const engine::Tap& t) { n->scene_navigation(t); });
}
void GameRoot::disarm_pickup(engine::DisplayObject& area) {
    area.detach(pickup_.get(), "pickup_item");
}
void GameRoot::disarm_use(engine::DisplayObject& area) {
    area.detach(use_.get(), "use_inventory_item");
}

}  // namespace game
