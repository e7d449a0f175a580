// The search over progress states (progress_search.hpp), in the suite: every state it meets
// passes the saved-game check, every save it makes reads back, every save continues to the same
// progress, and from every state the credits can still be reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "proof/progress_search.hpp"
#include "support/files.hpp"

namespace {

// The suite expands the 30 states furthest on first (about 12 s here): the whole graph is far
// too large for it. STARDOOR_SEARCH_STATES caps the states expanded (0: no cap),
// STARDOOR_SEARCH_SECONDS the time, for longer runs.
std::size_t state_cap() {
    const char* env = std::getenv("STARDOOR_SEARCH_STATES");
    return env ? static_cast<std::size_t>(std::strtoull(env, nullptr, 10)) : 30;
}

// The proof is only as good as its judgement of a graph: a loop that never gets out is a dead
// end, however many ways it has; a state left unexplored is never called one.
TEST(ProgressSearch, DeadEndsAreTheStatesNoWayLeadsOnFrom) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::size_t>> next;
        std::vector<bool> goal, open;
        std::vector<std::size_t> dead;
    };
    const Case cases[] = {
        {"a line to the goal", {{1}, {2}, {}}, {false, false, true}, {false, false, false}, {}},
        {"a loop off the way",
         {{1, 2}, {3}, {}, {1}},
         {false, false, true, false},
         {false, false, false, false},
         {1, 3}},
        {"a loop with a way back",
         {{1}, {0, 2}, {}},
         {false, false, true},
         {false, false, false},
         {}},
        {"a stop short of the goal",
         {{1, 2}, {}, {}},
         {false, false, true},
         {false, false, false},
         {1}},
        {"an open state may lead on", {{1}, {}}, {false, false}, {false, true}, {}},
        {"no goal at all", {{1}, {0}}, {false, false}, {false, false}, {0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(proof::dead_ends(c.next, c.goal, c.open), c.dead) << c.what;
}

TEST(ProgressSearch, EveryStateCanStillReachTheCredits) {
    test_support::TempDir scratch("search");
    proof::SearchOptions opt;
    opt.scratch = scratch.path();
    opt.max_states = state_cap();
    if (const char* secs = std::getenv("STARDOOR_SEARCH_SECONDS"))
        opt.max_seconds = std::atof(secs);
    if (const char* w = std::getenv("STARDOOR_SEARCH_WORKERS"))
        opt.workers = static_cast<std::size_t>(std::strtoul(w, nullptr, 10));
    opt.verbose = std::getenv("STARDOOR_SEARCH_VERBOSE") != nullptr;
    const proof::SearchReport r = proof::search(opt);

    std::printf(
        "search: %zu states (%zu expanded, %zu left open, %zu on the credits), %zu actions, %zu "
        "links, "
        "%zu restores, %zu saves read back, %zu continued on another screen, "
        "%zu dead ends, %.1f s, %.1f states/s\n",
        r.states, r.expanded, r.open, r.credits, r.actions, r.edges, r.restores, r.saves,
        r.continued_elsewhere, r.dead_ends.size(), r.seconds,
        static_cast<double>(r.expanded) / r.seconds);
    for (const auto& [screen, n] : r.by_screen) std::printf("  %-16s %zu\n", screen.c_str(), n);
    std::printf("%zu saves continued behind their state; lost by a quit:\n", r.continued_behind);
    for (const auto& [what, n] : r.lost_on_quit) std::printf("  %5zu x%s\n", n, what.c_str());

    for (const auto& f : r.faults) ADD_FAILURE() << f;
    for (const auto& d : r.dead_ends) ADD_FAILURE() << "dead end: " << d;
    EXPECT_GT(r.expanded, 0u);
    if (opt.max_states == 0 && opt.max_seconds == 0) {
        EXPECT_GT(r.credits, 0u) << "the credits were never reached";
    }
}

}  // namespace
