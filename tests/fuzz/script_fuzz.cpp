// The reading of play-script lines, without a game: each line is found in the word table and
// its arguments checked against the word's shapes, as both runners do before a word runs. A
// line read as fitting must hold what its word then takes by position, in range; any other
// line is an error message, never a crash.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/app/script_words.hpp"
#include "engine/display/stage.hpp"
#include "fuzz_check.hpp"
#include "game/probe/script_probe.hpp"

namespace {

using engine::ArgCount;
using engine::ArgKind;

// A runner before any game has started: words that need one are refused.
class NoGame final : public engine::ScriptHost {
  public:
    engine::Session* session() override { return nullptr; }
    bool running() const override { return false; }
};

bool whole(double v, double most) {
    return v >= 0 && v <= most && v == std::floor(v);
}

// What a word may rely on for a number of each kind.
bool in_range(ArgKind kind, double v) {
    switch (kind) {
        case ArgKind::Taps:
            return v >= 1 && whole(v, engine::kMaxTaps);
        case ArgKind::Seconds:
            return v >= 0 && v <= engine::kMaxWait;
        case ArgKind::Unit:
            return v >= 0 && v < 1;
        case ArgKind::Whole:
            return whole(v, 1e9);
        default:
            return std::isfinite(v);
    }
}

void check_args(const engine::ScriptWord& row, const engine::ScriptArgs& a) {
    FUZZ_CHECK(a.size() == row.args.size(), "a line read without a place for every argument");
    for (std::size_t i = 0; i < row.args.size(); ++i) {
        const auto& shape = row.args[i];
        const auto& words = a.words(i);
        const auto& numbers = a.numbers(i);
        if (shape.kind == ArgKind::Text) continue;
        if (shape.kind == ArgKind::Point) {
            FUZZ_CHECK(words.size() == 2 && numbers.size() == 2, "a point is not two numbers");
            FUZZ_CHECK(numbers[0] >= 0 && numbers[0] < engine::kStageWidth && numbers[1] >= 0 &&
                           numbers[1] < engine::kStageHeight,
                       "a point off the stage");
            continue;
        }
        if (shape.count == ArgCount::One) FUZZ_CHECK(words.size() == 1, "a missing argument");
        if (shape.count == ArgCount::Optional) FUZZ_CHECK(words.size() <= 1, "an extra argument");
        const bool numeric = shape.kind != ArgKind::Word && shape.kind != ArgKind::YesNo;
        if (numeric) FUZZ_CHECK(numbers.size() == words.size(), "a number without its value");
        for (const double v : numbers) FUZZ_CHECK(in_range(shape.kind, v), "a number out of range");
        if (shape.kind == ArgKind::YesNo)
            for (const auto& w : words) FUZZ_CHECK(w == "yes" || w == "no", "yes or no misread");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::ScriptWords table({&engine::engine_words(), &game::script_words()});
    NoGame host;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(in, line);) {
        const auto words = engine::split_words(line);
        if (words.empty() || words[0][0] == '#') continue;
        for (const auto runner : {engine::kRunsHeadless, engine::kRunsInBrowser}) {
            const auto e = table.run(line, host, runner);
            FUZZ_CHECK(!e || !e->empty(), "an error without a message");
        }
        const engine::ScriptWord* row = table.find(words);
        if (!row) continue;
        engine::ScriptArgs args;
        if (const auto e = engine::ScriptWords::parse(*row, line, args))
            FUZZ_CHECK(!e->empty(), "an error without a message");
        else
            check_args(*row, args);
    }
    return 0;
}
