/*
 * Holds the placement and tap handlers shared by all display objects, and the counter that tells
 * when the display changed. Setters compare before they write, so storing the same value again
 * does not count as a change. World placement and visibility are worked out on each call by
 * climbing the parent links, with nothing cached to go stale.
 */
#include "engine/display/display_object.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/display/clip.hpp"
#include "engine/display/text_field.hpp"

namespace engine {

namespace {
std::uint64_t g_revision = 1;
}

std::uint64_t display_revision() {
    return g_revision;
}
void touch_display() {
    ++g_revision;
}

std::uint64_t next_serial() {
    // Atomic, so objects made on different threads still get different numbers. Counting starts at
    // 1, which leaves 0 unused.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void art_error(const std::string& message) {
    std::fprintf(stderr, "stardoor: art error: %s\n", message.c_str());
    // _Exit does not flush open streams, so their buffered output is written out first.
    std::fflush(nullptr);
    // Damaged data is the player's disk, not a bug to dump core for. Nothing is unwound: the
    // loader's worker may still be decoding, and the saved game is already whole on disk.
    std::_Exit(1);
}

#define SETTER(fn, field)              \
    void DisplayObject::fn(double v) { \
        if (field != v) {              \
            field = v;                 \
            touch_display();           \
        }                              \
    }
SETTER(set_x, x_)
SETTER(set_y, y_)
SETTER(set_scale_x, sx_)
SETTER(set_scale_y, sy_)
#undef SETTER

void DisplayObject::set_pos(double x, double y) {
    set_x(x);
    set_y(y);
}
void DisplayObject::set_scale(double v) {
    set_scale_x(v);
    set_scale_y(v);
}
void DisplayObject::set_rotation(double deg) {
    // Normalised before the comparison: 370 on an object already at 10 changes nothing, and -190
    // is stored as 170.
    const double r = normalise_degrees(deg);
    if (r != rot_) {
        rot_ = r;
        touch_display();
    }
}
void DisplayObject::set_alpha(double a) {
    a = std::clamp(a, 0.0, 1.0);
    if (a != alpha_) {
        alpha_ = a;
        touch_display();
    }
}
void DisplayObject::set_visible(bool v) {
    if (v != visible_) {
        visible_ = v;
        touch_display();
    }
}

Affine DisplayObject::local_transform() const {
    return Affine::place(x_, y_, rot_, sx_, sy_);
}

Affine DisplayObject::world_transform() const {
    Affine m = local_transform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest transform
    // first. A child at x 5 in a parent at x 10 with scale 2 lands at 20.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->local_transform() * m;
    return m;
}

bool DisplayObject::effectively_visible() const {
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (!p->visible_) return false;
    return true;
}

void DisplayObject::attach(const void* owner, std::string op, std::function<void(const Tap&)> fn) {
    // The handler attached first stays; to replace its function, detach it and attach again.
    if (has_handler(owner, op)) return;
    handlers_.push_back({owner, std::move(op), std::move(fn)});
}

void DisplayObject::detach(const void* owner, const std::string& op) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.owner == owner && h.op == op; });
}

bool DisplayObject::has_handler(const void* owner, const std::string& op) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& h) { return h.owner == owner && h.op == op; });
}

Clip& DisplayObject::as_clip() {
    auto* c = dynamic_cast<Clip*>(this);
    // art_error does not return, so the dereference below is reached only with a real clip.
    if (!c) art_error(source_ + ": '" + name_ + "' is a text field, not a clip");
    return *c;
}

TextField& DisplayObject::as_text() {
    auto* t = dynamic_cast<TextField*>(this);
    if (!t) art_error(source_ + ": '" + name_ + "' is not a text field");
    return *t;
}

}  // namespace engine
