#include "engine/app/async_loader.hpp"

namespace engine {

AsyncLoader::AsyncLoader() : worker_([this] { run(); }) {}

AsyncLoader::~AsyncLoader() {
    {
        std::lock_guard lock(mu_);
        stop_ = true;
    }
    cv_.notify_all();
    worker_.join();
}

void AsyncLoader::submit(Work work, Done done) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    {
        std::lock_guard lock(mu_);
        queue_.push_back(job);
        submitted_.push_back(job);
    }
    cv_.notify_one();
}

void AsyncLoader::run() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mu_);
            cv_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            job = queue_.front();
            queue_.pop_front();
        }
        auto result = job->work();
        {
            std::lock_guard lock(mu_);
            job->result = std::move(result);
            job->finished = true;
        }
        idle_cv_.notify_all();
    }
}

void AsyncLoader::deliver() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mu_);
            if (submitted_.empty() || !submitted_.front()->finished) return;
            job = submitted_.front();
            submitted_.pop_front();
        }
        if (job->done) job->done(std::move(job->result));
    }
}

void AsyncLoader::wait_idle() {
    std::unique_lock lock(mu_);
    idle_cv_.wait(lock, [&] {
        for (const auto& j : submitted_)
            if (!j->finished) return false;
        return true;
    });
}

bool AsyncLoader::idle() const {
    std::lock_guard lock(mu_);
    return submitted_.empty();
}

}  // namespace engine
