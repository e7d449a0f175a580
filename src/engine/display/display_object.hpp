// Base of everything on the display: placement, visibility, tap handlers and the tree links.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/geometry.hpp"

namespace engine {

class DisplayObject;
class Clip;
class TextField;

// Counts every change to anything drawn, so the frame loop presents only when it moved.
std::uint64_t display_revision();
void touch_display();
// A number no other object of this run has had or will have: caches keyed by it can never
// mistake a new object for a freed one that lived at the same address.
std::uint64_t next_serial();

struct Tap {
    DisplayObject* target = nullptr;   // the object that was hit
    DisplayObject* current = nullptr;  // the object whose handler runs (bubbling)
    double x = 0, y = 0;               // stage coordinates
};

// A handler's identity is its owner and its operation name, so attach-once and detach work.
struct Handler {
    const void* owner = nullptr;
    std::string op;
    std::function<void(const Tap&)> fn;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    explicit DisplayObject(std::string name) : name_(std::move(name)) {}
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    std::uint64_t serial() const { return serial_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& class_name() const { return class_name_; }
    void set_class_name(std::string c) { class_name_ = std::move(c); }
    // Where the object came from, for error messages ("screens/scene01.svg").
    const std::string& source() const { return source_; }
    void set_source(std::string s) { source_ = std::move(s); }

    double x() const { return x_; }
    double y() const { return y_; }
    double scale_x() const { return sx_; }
    double scale_y() const { return sy_; }
    // Degrees clockwise, read back in (-180, 180].
    double rotation() const { return rot_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool tappable() const { return tappable_; }

    void set_x(double v);
    void set_y(double v);
    void set_pos(double x, double y);
    void set_scale_x(double v);
    void set_scale_y(double v);
    void set_scale(double v);
    void set_rotation(double deg);
    void set_alpha(double a);
    void set_visible(bool v);
    void set_tappable(bool t) { tappable_ = t; }

    DisplayObject* parent() const { return parent_; }
    Affine local_transform() const;
    Affine world_transform() const;
    // Visible itself and through every ancestor.
    bool effectively_visible() const;

    // Tap handlers. Attaching a handler already attached (same owner and op) changes nothing.
    void attach(const void* owner, std::string op, std::function<void(const Tap&)> fn);
    void detach(const void* owner, const std::string& op);
    bool has_handler(const void* owner, const std::string& op) const;
    const std::vector<Handler>& handlers() const { return handlers_; }
    void clear_handlers() { handlers_.clear(); }

    // Children in drawing order (bottom first) that are on show now; empty for leaves.
    virtual void collect_children(std::vector<DisplayObject*>& out) const { (void)out; }
    // Does the object's own painted picture (not its children) cover this local point?
    virtual bool hits_own(double lx, double ly) const = 0;
    // Painted pixels of its own picture, as local points of a 1-unit grid (for tap centring).
    virtual void painted_points(std::vector<Point>& out) const = 0;
    // A playing clip steps one frame per displayed frame.
    virtual void advance_frame() {}

    // Typed views; fail loudly with the object's source when the kind is wrong.
    Clip& as_clip();
    TextField& as_text();

  protected:
    friend class Clip;
    std::string name_, class_name_, source_;
    const std::uint64_t serial_ = next_serial();
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true, tappable_ = true;
    DisplayObject* parent_ = nullptr;
    std::vector<Handler> handlers_;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

// Stops the program with exit code 1 and a message naming the file and what the art lacks:
// damaged cooked data and art that lacks what the game asks for both end here. The manifest
// test catches the latter before a player can.
[[noreturn]] void art_error(const std::string& message);

}  // namespace engine
