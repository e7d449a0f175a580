#include "engine/display/stage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/display/picture.hpp"

namespace engine {

Stage::Stage() : root_(std::make_shared<Clip>("stage")) {}

namespace {

DisplayObject* hit_in(DisplayObject* obj, const Affine& parent, double x, double y) {
    if (!obj->visible() || !obj->tappable()) return nullptr;
    const Affine m = parent * obj->local_transform();
    // Scaled to nothing it covers nothing (its singular transform has no inverse to test by).
    if (m.det() == 0) return nullptr;
    std::vector<DisplayObject*> kids;
    obj->collect_children(kids);
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* h = hit_in(*it, m, x, y)) return h;
    const Point local = m.inverse().apply({x, y});
    return obj->hits_own(local.x, local.y) ? obj : nullptr;
}

DisplayObject* find_in(DisplayObject* obj, const std::string& name) {
    if (!obj->visible()) return nullptr;
    std::vector<DisplayObject*> kids;
    obj->collect_children(kids);
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* f = find_in(*it, name)) return f;
    return obj->name() == name ? obj : nullptr;
}

void collect_points(const DisplayObject& obj, const Affine& m, std::vector<Point>& out) {
    if (!obj.visible()) return;
    // Straight into `out`, then moved into place: no list of its own per object.
    const std::size_t first = out.size();
    obj.painted_points(out);
    for (std::size_t i = first; i < out.size(); ++i) out[i] = m.apply(out[i]);
    std::vector<DisplayObject*> kids;
    obj.collect_children(kids);
    for (auto* k : kids) collect_points(*k, m * k->local_transform(), out);
}

bool on_stage(const Point& p) {
    return p.x >= 0 && p.x < kStageWidth && p.y >= 0 && p.y < kStageHeight;
}

// collect_points' points one at a time, in its order, without the list: a tap's aim goes over
// every painted pixel of its object twice.
template <class Fn>
void each_point(const DisplayObject& obj, const Affine& m, Fn& fn) {
    if (!obj.visible()) return;
    if (const auto* clip = dynamic_cast<const Clip*>(&obj)) {
        clip->for_each_painted([&](const Point& p) { fn(m.apply(p)); });
    } else {
        std::vector<Point> own;
        obj.painted_points(own);
        for (const auto& p : own) fn(m.apply(p));
    }
    std::vector<DisplayObject*> kids;
    obj.collect_children(kids);
    for (auto* k : kids) each_point(*k, m * k->local_transform(), fn);
}

// Whether a painted point of obj (as each_point lists it) lies on the stage within `r` of c,
// looking only at the cells around c in each picture: true settles it; false says nothing.
bool painted_near(const DisplayObject& obj, const Affine& m, const Point& c, double r) {
    if (!obj.visible()) return false;
    const auto* clip = dynamic_cast<const Clip*>(&obj);
    if (clip && clip->image() && m.det() != 0) {
        const auto& img = *clip->image();
        const Point local = m.inverse().apply(c);
        const double fx = std::floor(local.x - img.ox), fy = std::floor(local.y - img.oy);
        if (std::abs(fx) < 1e6 && std::abs(fy) < 1e6) {
            const int cx = static_cast<int>(fx), cy = static_cast<int>(fy);
            for (int y = std::max(0, cy - 1); y <= std::min(img.mask_h - 1, cy + 1); ++y)
                for (int x = std::max(0, cx - 1); x <= std::min(img.mask_w - 1, cx + 1); ++x) {
                    if (img.alpha[static_cast<std::size_t>(y) * img.mask_w + x] < kHitAlpha)
                        continue;
                    const Point p = m.apply(Point{img.ox + x + 0.5, img.oy + y + 0.5});
                    if (on_stage(p) && (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) < r * r)
                        return true;
                }
        }
    }
    std::vector<DisplayObject*> kids;
    obj.collect_children(kids);
    for (auto* k : kids)
        if (painted_near(*k, m * k->local_transform(), c, r)) return true;
    return false;
}

void handled_in(DisplayObject* obj, std::vector<DisplayObject*>& out) {
    if (!obj->visible() || !obj->tappable()) return;
    if (!obj->handlers().empty()) out.push_back(obj);
    std::vector<DisplayObject*> kids;
    obj->collect_children(kids);
    for (auto* k : kids) handled_in(k, out);
}

bool within(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::vector<Point> on_stage_points(const DisplayObject& obj) {
    std::vector<Point> pts;
    collect_points(obj, obj.world_transform(), pts);
    std::erase_if(pts, [](const Point& p) { return !on_stage(p); });
    return pts;
}

void advance_in(DisplayObject* obj) {
    // A frame action may take its clip, or a sibling, off the display: hold them meanwhile.
    const DisplayPtr keep = obj->shared_from_this();
    obj->advance_frame();
    std::vector<DisplayObject*> kids;
    obj->collect_children(kids);
    std::vector<DisplayPtr> held;
    held.reserve(kids.size());
    for (auto* k : kids) held.push_back(k->shared_from_this());
    for (auto& k : held) advance_in(k.get());
}

}  // namespace

DisplayObject* Stage::hit(double x, double y) const {
    // Only a point on the stage can be tapped; asked this way round, NaN is refused too.
    if (!(x >= 0 && x < kStageWidth && y >= 0 && y < kStageHeight)) return nullptr;
    return hit_in(root_.get(), Affine{}, x, y);
}

void Stage::tap(double x, double y) {
    DisplayObject* target = hit(x, y);
    if (!target) return;
    // Snapshot first: objects and handler lists may change while handlers run.
    struct Call {
        DisplayPtr keep;
        Handler handler;
    };
    std::vector<Call> calls;
    for (DisplayObject* o = target; o; o = o->parent()) {
        for (const auto& h : o->handlers()) calls.push_back({o->shared_from_this(), h});
    }
    DisplayPtr keep_target = target->shared_from_this();
    for (auto& c : calls) {
        Tap t{target, c.keep.get(), x, y};
        c.handler.fn(t);
    }
}

DisplayObject* Stage::find_visible(const std::string& name) const {
    return find_in(root_.get(), name);
}

std::optional<Point> Stage::painted_centre(const DisplayObject& obj) {
    // A player sees and taps only what lies on the stage: a slat half above it is aimed at in
    // its lower half.
    const Affine m = obj.world_transform();
    double sx = 0, sy = 0;
    std::size_t n = 0;
    auto sum = [&](const Point& p) {
        if (!on_stage(p)) return;
        sx += p.x;
        sy += p.y;
        ++n;
    };
    each_point(obj, m, sum);
    if (n == 0) return std::nullopt;
    const Point c{sx / n, sy / n};
    // Painted at its centre, as most are: the centre it is, found without a second pass.
    constexpr double kNear = 0.75;
    if (painted_near(obj, m, c, kNear)) return c;
    // A ring-shaped picture has its centroid outside itself: take the nearest painted point.
    // Squared distances: the same nearest point, without a square root per painted pixel.
    Point best;
    double best_d2 = std::numeric_limits<double>::max();
    auto nearest = [&](const Point& p) {
        if (!on_stage(p)) return;
        const double d2 = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
        if (d2 < best_d2) {
            best_d2 = d2;
            best = p;
        }
    };
    each_point(obj, m, nearest);
    return best_d2 < kNear * kNear ? c : best;
}

std::vector<Target> Stage::targets() const {
    std::vector<DisplayObject*> handled;
    handled_in(root_.get(), handled);
    std::vector<Target> out;
    for (DisplayObject* o : handled) {
        if (!o->effectively_visible()) continue;
        const auto reaches = [&](const Point& p) { return within(hit(p.x, p.y), o); };
        // Most targets are pictures whose middle is painted and open: that point needs no
        // gathering of every painted pixel.
        if (const auto* clip = dynamic_cast<const Clip*>(o); clip && clip->image()) {
            const auto& img = *clip->image();
            const Point mid{img.ox + img.mask_w / 2.0, img.oy + img.mask_h / 2.0};
            const Point at = o->world_transform().apply(mid);
            if (o->hits_own(mid.x, mid.y) && reaches(at)) {
                out.push_back({o, at});
                continue;
            }
        }
        if (const auto c = painted_centre(*o); c && reaches(*c)) {
            out.push_back({o, *c});
            continue;
        }
        // Partly covered: of an even sample of its painted points, the one nearest the centre
        // that a tap still reaches. A sliver thinner than the sample's stride is missed.
        std::vector<Point> pts = on_stage_points(*o);
        if (pts.empty()) continue;
        Point c{0, 0};
        for (const auto& p : pts) c = {c.x + p.x / pts.size(), c.y + p.y / pts.size()};
        constexpr std::size_t kSamples = 400;
        const std::size_t stride = std::max<std::size_t>(1, pts.size() / kSamples);
        std::vector<Point> sample;
        for (std::size_t i = 0; i < pts.size(); i += stride) sample.push_back(pts[i]);
        const auto d2 = [&](const Point& p) {
            return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
        };
        std::sort(sample.begin(), sample.end(),
                  [&](const Point& a, const Point& b) { return d2(a) < d2(b); });
        for (const auto& p : sample)
            if (reaches(p)) {
                out.push_back({o, p});
                break;
            }
    }
    return out;
}

void Stage::advance_clips() {
    advance_in(root_.get());
}

}  // namespace engine
