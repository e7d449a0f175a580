/*
 * Keeps a tree in which a clip holds two sets of children: its own, shown on all frames, and those
 * belonging to single frames. Both carry a back pointer to the clip, set when they are taken in
 * and cleared when they are let go. Playing and jumping meet in goto_frame, which switches the
 * frame and then runs its action. The glow and the painted runs are worked out on demand and kept
 * for one picture at a time.
 */
#include "engine/display/clip.hpp"

#include <algorithm>

#include "engine/display/text_field.hpp"

namespace engine {

// Children may outlive their clip (game code holds some across screens): never leave them
// pointing at a clip that no longer holds them.
void Clip::let_go(const std::vector<DisplayPtr>& kids) {
    // A child may since have been taken by another clip, and that newer link must survive.
    for (const auto& c : kids)
        if (c->parent_ == this) c->parent_ = nullptr;
}

Clip::~Clip() {
    let_go(children_);
    for (const auto& f : frames_) let_go(f.children);
}

// Old children are released before new ones are claimed, so a child found in both lists ends up
// linked. An empty list becomes one blank frame, because current_ - 1 is used as an index
// unchecked. The action of frame 1 is not run here.
void Clip::set_frames(std::vector<Frame> frames) {
    if (frames.empty()) frames.resize(1);
    for (const auto& f : frames_) let_go(f.children);
    frames_ = std::move(frames);
    for (auto& f : frames_)
        for (auto& c : f.children) c->parent_ = this;
    current_ = 1;
    touch_display();
}

void Clip::add_child(DisplayPtr child) {
    add_child_at(std::move(child), children_.size());
}

void Clip::add_child_at(DisplayPtr child, std::size_t index) {
    // The pointer held by this call keeps the child alive while its old clip drops it.
    if (child->parent_) {
        if (auto* p = dynamic_cast<Clip*>(child->parent_)) p->remove_child(child.get());
    }
    child->parent_ = this;
    // Clamped after the removal, since moving a child within one clip shortens the list: with
    // three children add_child passes 3, two are left, and the child goes in at 2.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    touch_display();
}

void Clip::remove_child(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const DisplayPtr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
    touch_display();
}

void Clip::remove_from_parent() {
    // The parent may hold the last reference, and then this clip is destroyed during the call.
    if (auto* p = dynamic_cast<Clip*>(parent_)) p->remove_child(this);
}

bool Clip::contains_child(const DisplayObject* child) const {
    return std::any_of(children_.begin(), children_.end(),
                       [&](const DisplayPtr& c) { return c.get() == child; });
}

bool Clip::has_label(const std::string& label) const {
    return std::any_of(frames_.begin(), frames_.end(),
                       [&](const Frame& f) { return f.label == label; });
}

void Clip::goto_frame(int n) {
    // There is at least one frame, so the bounds are valid: of four frames, 0 gives 1 and 9 gives
    // 4.
    n = std::clamp(n, 1, total_frames());
    if (n != current_) {
        current_ = n;
        touch_display();
    }
    // Runs even when the frame was already on show, and comes last, so an action that jumps again
    // finds current_ settled.
    enter_frame(n);
}

void Clip::goto_label(const std::string& label) {
    for (int i = 0; i < total_frames(); ++i)
        if (frames_[i].label == label) return goto_frame(i + 1);
    art_error(source_ + ": clip '" + name_ + "' has no frame labelled '" + label + "'");
}

void Clip::set_frame_action(int n, std::function<void()> action) {
    // The number is not checked against the frames, so an action can be set before set_frames
    // brings its frame.
    if (action)
        frame_actions_[n] = std::move(action);
    else
        frame_actions_.erase(n);
}

void Clip::enter_frame(int n) {
    auto it = frame_actions_.find(n);
    if (it != frame_actions_.end()) {
        auto action = it->second;  // the action may replace itself
        action();
    }
}

void Clip::advance_frame() {
    // A clip of one frame stops here; otherwise its action would run again at each step.
    if (!playing_ || total_frames() < 2) return;
    goto_frame(current_ == total_frames() ? 1 : current_ + 1);
}

void Clip::set_glow(std::optional<Glow> g) {
    if (g == glow_) return;
    glow_ = g;
    glow_cache_.reset();
    glow_cache_for_ = nullptr;
    touch_display();
}

const GlowImage* Clip::glow_image() const {
    const auto& img = image();
    if (!glow_ || !img) return nullptr;
    // A new GlowImage brings a new serial, which is how the renderer knows to make another
    // texture.
    if (glow_cache_for_ != img.get() || !glow_cache_) {
        glow_cache_ = std::make_shared<GlowImage>(make_glow(*img, *glow_));
        glow_cache_for_ = img.get();
    }
    return glow_cache_.get();
}

void Clip::collect_children(std::vector<DisplayObject*>& out) const {
    // Own children come first, so the frame's children are drawn above them, and child_opt prefers
    // an own child when names are equal.
    for (const auto& c : children_) out.push_back(c.get());
    for (const auto& c : frames_[current_ - 1].children) out.push_back(c.get());
}

DisplayObject* Clip::child_opt(const std::string& name) const {
    std::vector<DisplayObject*> kids;
    collect_children(kids);
    for (auto* k : kids)
        if (k->name() == name) return k;
    return nullptr;
}

DisplayObject& Clip::child(const std::string& name) const {
    if (auto* c = child_opt(name)) return *c;
    art_error(source_ + ": '" + name_ + "' has no child named '" + name + "'");
}

DisplayObject* Clip::find_opt(const std::string& name) const {
    // Breadth first, so the nearest match wins; frames not on show are searched too.
    std::vector<const DisplayObject*> level{this};
    while (!level.empty()) {
        std::vector<const DisplayObject*> next;
        for (const auto* o : level) {
            // Only clips have anything below them; other objects end their branch here.
            const auto* c = dynamic_cast<const Clip*>(o);
            if (!c) continue;
            auto visit = [&](const DisplayPtr& k) -> DisplayObject* {
                if (k->name() == name) return k.get();
                next.push_back(k.get());
                return nullptr;
            };
            for (const auto& k : c->children_)
                if (auto* hit = visit(k)) return hit;
            for (const auto& f : c->frames_)
                for (const auto& k : f.children)
                    if (auto* hit = visit(k)) return hit;
        }
        level = std::move(next);
    }
    return nullptr;
}

DisplayObject& Clip::find(const std::string& name) const {
    if (auto* c = find_opt(name)) return *c;
    art_error(source_ + ": no instance named '" + name + "' in '" + name_ + "'");
}

// fn must not add or remove children of a clip being walked, as the loops run over the live lists.
void Clip::for_each(const std::function<void(DisplayObject&)>& fn) const {
    auto visit = [&](const DisplayPtr& k) {
        fn(*k);
        if (const auto* c = dynamic_cast<const Clip*>(k.get())) c->for_each(fn);
    };
    for (const auto& k : children_) visit(k);
    for (const auto& f : frames_)
        for (const auto& k : f.children) visit(k);
}

TextField& Clip::text(const std::string& name) const {
    return find(name).as_text();
}

bool Clip::hits_own(double lx, double ly) const {
    const auto& img = image();
    return img && img->alpha_at(lx, ly) >= kHitAlpha;
}

const std::vector<Clip::PaintedRun>& Clip::painted_runs() const {
    const auto& img = image();
    // The shared pointer keeps the measured picture alive, so its address cannot come back as a
    // different picture.
    if (painted_runs_for_ == img) return painted_runs_;
    painted_runs_.clear();
    painted_runs_for_ = img;
    if (!img) return painted_runs_;
    for (int y = 0; y < img->mask_h; ++y) {
        const std::uint8_t* row = img->alpha.data() + static_cast<std::size_t>(y) * img->mask_w;
        // A row of alphas 0, 40, 50, 10, 32 gives the runs 1..3 and 4..5, each end being one past
        // the last painted cell.
        for (int x = 0; x < img->mask_w;) {
            if (row[x] < kHitAlpha) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < img->mask_w && row[x] >= kHitAlpha) ++x;
            painted_runs_.push_back({y, x0, x});
        }
    }
    return painted_runs_;
}

void Clip::painted_points(std::vector<Point>& out) const {
    for_each_painted([&](const Point& p) { out.push_back(p); });
}

}  // namespace engine
