/*
 * Lays one mark over each of the stage's targets on a hold, and takes them away on a press or when
 * their time runs out. All marks of one showing are children of layer_, and fade_ is the timed
 * sequence that ends it, so the two are started and stopped together. The queries read the marks
 * back from the layer while it is on the stage.
 */
#include "game/guide/marks.hpp"

#include <algorithm>

#include "game/guide/key_play.hpp"
#include "game/interaction/inventory_bar.hpp"
#include "game/shell/game_root.hpp"

namespace game {

const char* mark_label(TargetKind k) {
    // Three kinds have a shape of their own; the rest share the dot.
    const bool own = k == TargetKind::Way || k == TargetKind::Item || k == TargetKind::Spot;
    return own ? kind_name(k) : "other";
}

// The later of the two wins: with the screen at 0 and the bar at 2 the result is 3. With neither
// among the children it is 0, below everything.
std::size_t marks_index(GameRoot& root) {
    const auto& kids = root.app().stage().root().shared_children();
    std::size_t at = 0;
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i].get() == &root.screen() || kids[i] == root.bar().bar()) at = i + 1;
    return at;
}

void SpotShow::listen() {
    auto& pointer = root_.app().pointer();
    pointer.on_hold([this](engine::Point) { show(); });
    pointer.on_press([this] {
        hide();
        root_.keys().hide_ring();
    });
}

void SpotShow::show() {
    hide();
    const auto targets = describe_targets(root_);
    layer_ = std::make_shared<engine::Clip>("spot_marks");
    layer_->set_tappable(false);
    for (const auto& t : targets) {
        auto mark = root_.art().symbol("GUIDE_MARKS");
        mark->set_name("mark_" + t.object->name());
        mark->goto_label(mark_label(t.kind));
        mark->stop();
        mark->set_x(t.at.x);
        mark->set_y(t.at.y);
        layer_->add_child(mark);
    }
    root_.app().stage().root().add_child_at(layer_, marks_index(root_));
    // Taken out of kSeconds, not added to it: 1.1 seconds of waiting, then 0.4 of fading.
    constexpr double kFade = 0.4;
    fade_ = std::make_shared<engine::Sequence>(std::initializer_list<engine::ActionPtr>{
        std::make_shared<engine::Wait>(kSeconds - kFade),
        std::make_shared<engine::Tween>(layer_, kFade,
                                        std::vector<engine::PropTo>{{engine::Prop::Alpha, 0, 1}}),
        // The fade is still running here: only the layer goes.
        std::make_shared<engine::Call>([this] {
            if (layer_) layer_->remove_from_parent();
            layer_.reset();
        })});
    root_.app().tweens().run(fade_);
}

// The sequence must stop as well as the layer: its closing call removes whatever layer_ holds by
// then, so one left over from an earlier hold would cut a newer showing short.
void SpotShow::hide() {
    if (fade_) root_.app().tweens().stop(fade_);
    fade_.reset();
    if (layer_) layer_->remove_from_parent();
    layer_.reset();
}

std::vector<std::string> SpotShow::glowing() const {
    std::vector<std::string> out;
    if (!layer_ || !layer_->parent()) return out;
    for (const auto& m : layer_->shared_children()) out.push_back(m->as_clip().current_label());
    return out;
}

}  // namespace game

namespace game {

std::string SpotShow::mark_of(const std::string& name) const {
    if (!layer_ || !layer_->parent()) return "none";
    const auto& kids = layer_->shared_children();
    // Searched from the end, as find_target does, so among targets of the same name both mean the
    // last.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->name() == "mark_" + name) return (*it)->as_clip().current_label();
    return "none";
}

}  // namespace game
