#include "engine/app/app.hpp"

namespace engine {

void App::clear_queues() {
    next_frame_.clear();
    frame_handler_ = nullptr;
    loader_.cancel_all();
}

void App::frame(double dt) {
    ++frames_;
    auto due = std::move(next_frame_);
    next_frame_.clear();
    for (auto& fn : due) fn();
    loader_.deliver();
    stage_.advance_clips();
    tweens_.advance(dt);
    if (frame_handler_) {
        auto fn = frame_handler_;  // the handler may clear its own slot
        fn();
    }
}

}  // namespace engine
