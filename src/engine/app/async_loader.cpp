/*
 * Runs load jobs one at a time on a single worker thread and hands their results back on the
 * thread that calls deliver(). A submitted job sits in two queues at once: the worker takes it
 * from one, while the other keeps the submission order until delivery. The queues, the stop flag
 * and each job's outcome are shared under one mutex; the work and the done callbacks run outside
 * it.
 */
#include "engine/app/async_loader.hpp"

#include <exception>

#include "engine/display/display_object.hpp"

namespace engine {

// worker_ is declared last, so the mutex, queues and flag exist before run() touches them.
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
            // Stopping wins over waiting jobs: what is still queued then never runs, and the
            // destructor's join waits only for the job in hand.
            if (stop_) return;
            job = queue_.front();
            queue_.pop_front();
        }
        std::shared_ptr<void> result;
        std::string error;
        // A throw must not end the worker (and the process) without a word: it is reported as
        // the broken art it is when its turn to be delivered comes.
        try {
            result = job->work();
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown failure";
        }
        {
            std::lock_guard lock(mu_);
            job->result = std::move(result);
            job->error = std::move(error);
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
        if (!job->error.empty()) art_error("a load failed: " + job->error);
        // The lock is released by now, so done may itself call submit() or cancel_all() without a
        // deadlock.
        if (job->done) job->done(std::move(job->result));
    }
}

void AsyncLoader::cancel_all() {
    std::lock_guard lock(mu_);
    queue_.clear();
    // A job the worker holds now finishes into a record nobody delivers.
    submitted_.clear();
    idle_cv_.notify_all();
}

void AsyncLoader::wait_idle() {
    std::unique_lock lock(mu_);
    // Finished is enough: the results still wait for deliver(), so idle() can be false afterwards.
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
