// File loads done on a worker thread and handed back to the game between frames.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class AsyncLoader {
  public:
    using Work = std::function<std::shared_ptr<void>()>;
    using Done = std::function<void(std::shared_ptr<void>)>;

    AsyncLoader();
    ~AsyncLoader();
    AsyncLoader(const AsyncLoader&) = delete;
    AsyncLoader& operator=(const AsyncLoader&) = delete;

    // `work` runs on the worker, `done` later on the game's thread (in deliver()).
    void submit(Work work, Done done);
    // Runs the `done` of every finished load, in the order they were submitted.
    void deliver();
    // Forgets every load not yet delivered: their `done` never runs (the owner is going away).
    void cancel_all();
    // Blocks until every submitted load has finished (deterministic runs).
    void wait_idle();
    bool idle() const;

  private:
    struct Job {
        Work work;
        Done done;
        std::shared_ptr<void> result;
        std::string error;  // what the work threw, reported on the game's thread
        bool finished = false;
    };
    void run();

    mutable std::mutex mu_;
    std::condition_variable cv_, idle_cv_;
    std::deque<std::shared_ptr<Job>> queue_;      // waiting for the worker
    std::deque<std::shared_ptr<Job>> submitted_;  // in submission order, until delivered
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
