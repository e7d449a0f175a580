/*
 * Steps the app's parts through one displayed frame, and drops the callbacks waiting for later
 * ones.
 */
#include "engine/app/app.hpp"

namespace engine {

void App::clear_queues() {
    next_frame_.clear();
    frame_handler_ = nullptr;
    loader_.cancel_all();
    on_key_ = nullptr;
    pointer_.on_hold({});
    pointer_.on_press({});
    pointer_.release();
}

void App::frame(double dt) {
    ++frames_;
    // Taken out first, so a step that queues another leaves it for the next frame.
    auto due = std::move(next_frame_);
    next_frame_.clear();
    for (auto& fn : due) fn();
    loader_.deliver();
    stage_.advance_clips();
    tweens_.advance(dt);
    pointer_.advance(dt);
    if (frame_handler_) {
        auto fn = frame_handler_;  // the handler may clear its own slot
        fn();
    }
}

}  // namespace engine
