// The play-script runner knows taps, time and the display; a game teaches it its own words
// (its tables, its panels, its saved game) through a probe that adds them to the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptWord;

// A game's words for play scripts (engine/app/script_words.hpp), answered by the probe the game
// makes for each run.
class GameProbe {
  public:
    virtual ~GameProbe() = default;
    virtual const std::vector<ScriptWord>& words() const = 0;
};

// The runner's way of saying what differs, for probes to say it alike.
inline std::optional<std::string> differs(const std::string& what, const std::string& want,
                                          const std::string& got) {
    if (want == got) return std::nullopt;
    return "expected " + what + (what.empty() ? "" : " ") + want + ", got " + got;
}

inline std::string join_words(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Line breaks written as \n, as scripts write them.
inline std::string escape_breaks(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace engine
