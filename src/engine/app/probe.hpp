// The play-script runner knows taps, time and the display; a game teaches it its own words
// (its tables, its panels, its saved game) through a probe that answers the lines it owns.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class DisplayObject;

// What the runner offers a probe while it answers a line.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    // A real tap on the painted centre of the topmost visible object of that name, one frame
    // interval after the previous line; an error message when there is none.
    virtual std::optional<std::string> tap(const std::string& name) = 0;
    // The frame interval that comes before every tap; false once the app has stopped.
    virtual bool before_tap() = 0;
    // A tap on the painted centre of an object, now.
    virtual std::optional<std::string> tap_now(const DisplayObject& object) = 0;
};

// The answer to one line: `mine` when the line is the game's; then `error` unless it held.
struct ProbeAnswer {
    bool mine = false;
    std::optional<std::string> error;
};

class GameProbe {
  public:
    virtual ~GameProbe() = default;
    // A command line (`words[0]` is the command).
    virtual ProbeAnswer command(const std::vector<std::string>& words, ScriptHost& host) = 0;
    // An `expect` line (`words[1]` says what is expected); `line` is the line as written.
    virtual ProbeAnswer expect(const std::vector<std::string>& words,
                               const std::string& line) const = 0;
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
