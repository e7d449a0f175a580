// A clip: numbered frames with labels and pictures, named children, frame actions and a glow.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display_object.hpp"
#include "engine/display/glow.hpp"
#include "engine/display/picture.hpp"

namespace engine {

class Clip : public DisplayObject {
  public:
    struct Frame {
        std::string label;
        std::shared_ptr<const Picture> image;
        std::vector<DisplayPtr> children;  // only on this frame
    };

    explicit Clip(std::string name = "") : DisplayObject(std::move(name)) { frames_.resize(1); }
    // Children that outlive their clip (a water animation kept for the next visit) must not
    // point back at it.
    ~Clip() override;

    // Building (the art loader and code that makes containers).
    void set_frames(std::vector<Frame> frames);
    void add_child(DisplayPtr child);
    void add_child_at(DisplayPtr child, std::size_t index);
    void remove_child(DisplayObject* child);
    // Removes this object from its parent, if any.
    void remove_from_parent();
    bool contains_child(const DisplayObject* child) const;
    std::size_t child_count() const { return children_.size(); }
    const std::vector<DisplayPtr>& shared_children() const { return children_; }

    // Frames are numbered from 1; a number beyond the last shows the last.
    int total_frames() const { return static_cast<int>(frames_.size()); }
    int current_frame() const { return current_; }
    const std::string& current_label() const { return frames_[current_ - 1].label; }
    bool has_label(const std::string& label) const;
    void goto_frame(int n);
    void goto_label(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    // Runs when the clip arrives at frame n, by playing or by a jump.
    void set_frame_action(int n, std::function<void()> action);

    void set_glow(std::optional<Glow> g);
    const std::optional<Glow>& glow() const { return glow_; }
    // Cached glow of the current frame's picture.
    const GlowImage* glow_image() const;

    const std::shared_ptr<const Picture>& image() const { return frames_[current_ - 1].image; }
    // Keeps the art a clip was made from loaded for as long as the clip lives.
    void keep_alive(std::shared_ptr<const void> owner) { keep_alive_ = std::move(owner); }

    // Lookup by name. child(): among the children on show now; find(): anywhere below.
    DisplayObject* child_opt(const std::string& name) const;
    DisplayObject& child(const std::string& name) const;
    DisplayObject* find_opt(const std::string& name) const;
    DisplayObject& find(const std::string& name) const;
    Clip& clip(const std::string& name) const { return find(name).as_clip(); }
    TextField& text(const std::string& name) const;
    // Every object below this one, on every frame, parents before children.
    void for_each(const std::function<void(DisplayObject&)>& fn) const;

    void collect_children(std::vector<DisplayObject*>& out) const override;
    bool hits_own(double lx, double ly) const override;
    void painted_points(std::vector<Point>& out) const override;
    // The same points one at a time, in the same order, with no list made.
    template <class Fn>
    void for_each_painted(Fn&& fn) const {
        const auto& img = image();
        if (!img) return;
        for (const auto& r : painted_runs())
            for (int x = r.x0; x < r.x1; ++x) fn(Point{img->ox + x + 0.5, img->oy + r.y + 0.5});
    }
    void advance_frame() override;

  private:
    struct PaintedRun {
        int y, x0, x1;  // cells x0..x1-1 of row y
    };
    const std::vector<PaintedRun>& painted_runs() const;
    void enter_frame(int n);
    void let_go(const std::vector<DisplayPtr>& kids);

    std::vector<Frame> frames_;
    std::vector<DisplayPtr> children_;
    int current_ = 1;
    bool playing_ = false;
    std::map<int, std::function<void()>> frame_actions_;
    std::optional<Glow> glow_;
    mutable std::shared_ptr<GlowImage> glow_cache_;
    mutable const Picture* glow_cache_for_ = nullptr;
    // The painted cells of the picture on show, as runs along each mask row: finding where to
    // tap asks for them every step, and most of a picture's mask is rows of the same kind.
    mutable std::vector<PaintedRun> painted_runs_;
    mutable std::shared_ptr<const Picture> painted_runs_for_;
    std::shared_ptr<const void> keep_alive_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace engine
