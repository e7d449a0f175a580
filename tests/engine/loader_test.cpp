// File loads on the worker, handed back only between frames, in submission order.
#include <gtest/gtest.h>

#include <stdexcept>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/async_loader.hpp"

namespace {

using engine::AsyncLoader;

std::shared_ptr<void> text(std::string s) {
    return std::make_shared<std::string>(std::move(s));
}
std::string as_text(const std::shared_ptr<void>& p) {
    return *static_cast<std::string*>(p.get());
}

TEST(AsyncLoader, DeliversOnlyInDeliverInSubmissionOrderOnTheCallingThread) {
    AsyncLoader loader;
    const auto game_thread = std::this_thread::get_id();
    std::vector<std::string> delivered;
    std::vector<std::thread::id> worked_on, delivered_on;
    std::mutex mu;

    // The first load is held until released, so the later ones are done before it.
    std::promise<void> release;
    auto gate = release.get_future().share();
    const char* names[] = {"forestWater", "lakeWater", "boatWater", "shrineWater"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = names[i];
        loader.submit(
            [&, i, name, gate]() -> std::shared_ptr<void> {
                if (i == 0) gate.wait();
                std::lock_guard lock(mu);
                worked_on.push_back(std::this_thread::get_id());
                return text(name);
            },
            [&](std::shared_ptr<void> r) {
                delivered.push_back(as_text(r));
                delivered_on.push_back(std::this_thread::get_id());
            });
    }
    EXPECT_FALSE(loader.idle());

    // Nothing arrives while the first is still loading, whatever has finished behind it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    loader.deliver();
    EXPECT_TRUE(delivered.empty());

    release.set_value();
    loader.wait_idle();
    // Finished, but not handed over until the game asks.
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(loader.idle());

    loader.deliver();
    EXPECT_EQ(delivered,
              (std::vector<std::string>{"forestWater", "lakeWater", "boatWater", "shrineWater"}));
    for (auto id : delivered_on) EXPECT_EQ(id, game_thread);
    for (auto id : worked_on) EXPECT_NE(id, game_thread);
    EXPECT_TRUE(loader.idle());

    loader.deliver();  // nothing twice
    EXPECT_EQ(delivered.size(), 4u);
}

TEST(AsyncLoader, ADeliveryMaySubmitTheNextLoad) {
    AsyncLoader loader;
    std::vector<std::string> delivered;
    loader.submit([] { return text("first"); },
                  [&](std::shared_ptr<void> r) {
                      delivered.push_back(as_text(r));
                      loader.submit(
                          [] { return text("second"); },
                          [&](std::shared_ptr<void> r2) { delivered.push_back(as_text(r2)); });
                  });
    loader.wait_idle();
    loader.deliver();
    loader.wait_idle();
    loader.deliver();
    EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(loader.idle());
}

TEST(AsyncLoader, AFailedLoadIsDeliveredAsNothingInItsTurn) {
    // A missing file gives an empty result; the loads after it still arrive in order.
    AsyncLoader loader;
    std::vector<std::string> delivered;
    auto done = [&](std::shared_ptr<void> r) { delivered.push_back(r ? as_text(r) : "(none)"); };
    loader.submit([] { return text("a"); }, done);
    loader.submit([]() -> std::shared_ptr<void> { return nullptr; }, done);
    loader.submit([] { return text("c"); }, done);
    loader.wait_idle();
    loader.deliver();
    EXPECT_EQ(delivered, (std::vector<std::string>{"a", "(none)", "c"}));
}

TEST(AsyncLoaderDeathTest, AThrowingLoadIsReportedAsBrokenArtNotAnEndedWorker) {
    // The worker survives a throw; the game's thread names the failure when its turn comes.
    EXPECT_DEATH(
        {
            AsyncLoader loader;
            loader.submit(
                []() -> std::shared_ptr<void> { throw std::runtime_error("bad manifest"); },
                [](std::shared_ptr<void>) {});
            loader.wait_idle();
            loader.deliver();
        },
        "a load failed: bad manifest");
}

TEST(AsyncLoader, CancelledLoadsAreNeverDelivered) {
    AsyncLoader loader;
    int delivered = 0;
    for (int i = 0; i < 3; ++i) loader.submit([] { return text("x"); }, [&](auto) { ++delivered; });
    loader.cancel_all();
    loader.wait_idle();
    loader.deliver();
    EXPECT_EQ(delivered, 0);
    EXPECT_TRUE(loader.idle());
    // The loader goes on serving loads made after.
    loader.submit([] { return text("y"); }, [&](auto) { ++delivered; });
    loader.wait_idle();
    loader.deliver();
    EXPECT_EQ(delivered, 1);
}

}  // namespace
