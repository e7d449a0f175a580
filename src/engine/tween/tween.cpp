#include "engine/tween/tween.hpp"

#include <algorithm>

namespace engine {

namespace {
// Frame steps add up with rounding error; an action due within this much has ended, so one
// as long as a whole number of frames ends on that frame and not one later.
constexpr double kTimeSlack = 1e-9;
}  // namespace

double get_prop(const DisplayObject& o, Prop p) {
    switch (p) {
        case Prop::X:
            return o.x();
        case Prop::Y:
            return o.y();
        case Prop::Alpha:
            return o.alpha();
        case Prop::ScaleX:
            return o.scale_x();
        case Prop::ScaleY:
            return o.scale_y();
        case Prop::Rotation:
            return o.rotation();
    }
    return 0;
}

void set_prop(DisplayObject& o, Prop p, double v) {
    switch (p) {
        case Prop::X:
            o.set_x(v);
            break;
        case Prop::Y:
            o.set_y(v);
            break;
        case Prop::Alpha:
            o.set_alpha(v);
            break;
        case Prop::ScaleX:
            o.set_scale_x(v);
            break;
        case Prop::ScaleY:
            o.set_scale_y(v);
            break;
        case Prop::Rotation:
            o.set_rotation(v);
            break;
    }
}

Tween::Tween(DisplayPtr target, double duration, std::vector<PropTo> props, Ease ease,
             std::function<void()> on_complete)
    : target_(std::move(target)),
      duration_(std::max(0.0, duration)),
      props_(std::move(props)),
      ease_(ease),
      on_complete_(std::move(on_complete)) {}

double Tween::update(double dt) {
    if (done_) return dt;
    if (!started_) {
        started_ = true;
        start_.clear();
        change_.clear();
        for (const auto& p : props_) {
            const double from = p.from ? *p.from : get_prop(*target_, p.prop);
            start_.push_back(from);
            change_.push_back(p.relative ? p.to : p.to - from);
        }
    }
    elapsed_ += dt;
    const bool ends = elapsed_ >= duration_ - kTimeSlack;
    const double t = ends ? duration_ : elapsed_;
    for (std::size_t i = 0; i < props_.size(); ++i)
        set_prop(*target_, props_[i].prop, ease(ease_, t, start_[i], change_[i], duration_));
    if (!ends) return -1;
    done_ = true;
    if (on_complete_) on_complete_();
    return std::max(0.0, elapsed_ - duration_);
}

void Tween::reset() {
    started_ = done_ = false;
    elapsed_ = 0;
}

double Wait::update(double dt) {
    elapsed_ += dt;
    return elapsed_ >= seconds_ - kTimeSlack ? std::max(0.0, elapsed_ - seconds_) : -1;
}

double Call::update(double dt) {
    if (!done_) {
        done_ = true;
        if (fn_) fn_();
    }
    return dt;
}

double Sequence::update(double dt) {
    while (index_ < steps_.size()) {
        const double left = steps_[index_]->update(dt);
        if (left < 0) return -1;
        dt = left;
        ++index_;
    }
    return dt;
}

void Sequence::reset() {
    index_ = 0;
    for (auto& s : steps_) s->reset();
}

double Parallel::update(double dt) {
    if (done_.size() != parts_.size()) done_.assign(parts_.size(), false);
    // The group ends with its last part: what is left over is the least of this pass.
    bool all = true;
    double least = dt;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (done_[i]) continue;
        const double left = parts_[i]->update(dt);
        if (left >= 0) {
            done_[i] = true;
            least = std::min(least, left);
        } else {
            all = false;
        }
    }
    return all ? least : -1;
}

void Parallel::reset() {
    done_.clear();
    for (auto& p : parts_) p->reset();
}

ActionPtr tween(DisplayPtr target, double duration, std::vector<PropTo> props, Ease ease,
                std::function<void()> on_complete) {
    return std::make_shared<Tween>(std::move(target), duration, std::move(props), ease,
                                   std::move(on_complete));
}
ActionPtr wait(double seconds) {
    return std::make_shared<Wait>(seconds);
}
ActionPtr call(std::function<void()> fn) {
    return std::make_shared<Call>(std::move(fn));
}
ActionPtr sequence(std::initializer_list<ActionPtr> steps) {
    return std::make_shared<Sequence>(steps);
}
ActionPtr parallel(std::initializer_list<ActionPtr> parts) {
    return std::make_shared<Parallel>(parts);
}

void TweenPlayer::run(ActionPtr a) {
    // Start values are read now, also when a callback starts it in the middle of an advance;
    // a zero-length action ends at once. Time reaches it from the next advance.
    const bool outer = !advancing_;
    advancing_ = true;
    pending_.push_back(a);
    if (a->update(0) >= 0) {
        // Ended at once; it may also have been stopped by its own callback meanwhile.
        auto it = std::find(pending_.begin(), pending_.end(), a);
        if (it != pending_.end()) pending_.erase(it);
    }
    if (outer) {
        advancing_ = false;
        flush_pending();
    }
}

void TweenPlayer::stop(const ActionPtr& a) {
    std::erase(running_, a);
    std::erase(pending_, a);
}

bool TweenPlayer::running(const ActionPtr& a) const {
    return std::find(running_.begin(), running_.end(), a) != running_.end() ||
           std::find(pending_.begin(), pending_.end(), a) != pending_.end();
}

void TweenPlayer::advance(double dt) {
    advancing_ = true;
    // Actions stopped by a callback during this pass are skipped through the copy check.
    auto now = running_;
    for (auto& a : now) {
        if (std::find(running_.begin(), running_.end(), a) == running_.end()) continue;
        if (a->update(dt) >= 0) std::erase(running_, a);
    }
    advancing_ = false;
    flush_pending();
}

void TweenPlayer::flush_pending() {
    // Those begun meanwhile have read their start values already; they join the running ones.
    running_.insert(running_.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace engine
