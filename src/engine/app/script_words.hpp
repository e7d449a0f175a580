// The words of play scripts, in one table: each word with the shapes of its arguments, what it
// does or checks, and a line about it. The headless runner and the browser page both read
// lines through it, so a line means the same wherever it runs; a game adds its own words.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/input.hpp"
#include "engine/app/platform.hpp"

namespace engine {

class DisplayObject;
class Session;

// What a runner offers the words. A runner without a virtual clock (the browser page) keeps the
// defaults, and the words that need one are not offered there.
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    // The game on show, still there after it quit; none before it starts.
    virtual Session* session() = 0;
    virtual bool running() const = 0;
    // A real tap on the painted centre of the topmost visible object of that name, one frame
    // interval after the previous line; an error message when there is none.
    virtual std::optional<std::string> tap(const std::string& name);
    // The frame interval that comes before every tap; false once the app has stopped.
    virtual bool before_tap();
    // A tap on the painted centre of an object, now.
    virtual std::optional<std::string> tap_now(const DisplayObject& object);
    virtual std::optional<std::string> tap_at(double x, double y);
    // A finger pressed at a stage point now, held still for `seconds` of the clock, then lifted.
    virtual std::optional<std::string> hold_at(double x, double y, double seconds);
    // A key pressed on the keyboard (one frame interval after the previous line), as a
    // backend hands it in.
    virtual std::optional<std::string> key_press(KeyPress k);
    virtual void advance(double seconds);
    virtual void restart();
    virtual void set_random(std::vector<double> values);
    virtual void send(AppEvent e);
    virtual bool screenshot(const std::string& file);
    virtual std::optional<std::string> same_image(const std::string& file);
    // The sounds started since the last call.
    virtual std::vector<std::string> new_sounds();
    // The last web address opened ("none": none yet).
    virtual std::string last_url();
    // Taps that reached the stage.
    virtual int taps() const;
};

// Where a word may run.
enum ScriptRunners : unsigned { kRunsHeadless = 1, kRunsInBrowser = 2, kRunsBoth = 3 };

// The shape of one argument; the check it gets is the same on every runner.
enum class ArgKind {
    Word,     // any word: a name, an id, a label, a file
    YesNo,    // yes or no
    Taps,     // a whole number of taps, 1 to kMaxTaps
    Point,    // X Y, a point on the stage (two words)
    Seconds,  // 0 to kMaxWait
    Unit,     // in [0, 1)
    Number,   // any finite number
    Whole,    // a whole number from 0
    Text,     // the rest of the line as written (may be empty)
};
enum class ArgCount { One, Optional, Many };

struct ArgShape {
    std::string_view name;  // as the reference shows it: NAME, N, X Y
    ArgKind kind = ArgKind::Word;
    ArgCount count = ArgCount::One;
};

// Longer than any scene needs: a wait beyond this is a typing error, not a test.
inline constexpr double kMaxWait = 3600;
inline constexpr int kMaxTaps = 1000;

// A line's arguments, checked against the word's shapes: one entry per shape.
class ScriptArgs {
  public:
    // The words given for shape i (none for an absent optional one).
    const std::vector<std::string>& words(std::size_t i) const { return words_.at(i); }
    const std::string& word(std::size_t i) const;
    bool given(std::size_t i) const { return !words_.at(i).empty(); }
    // The numbers of a numeric shape, in the order written.
    const std::vector<double>& numbers(std::size_t i) const { return numbers_.at(i); }
    double number(std::size_t i) const { return numbers_.at(i).at(0); }
    // The text of a Text shape, as written.
    const std::string& text() const { return text_; }
    std::size_t size() const { return words_.size(); }

  private:
    friend class ScriptWords;
    std::vector<std::vector<std::string>> words_;
    std::vector<std::vector<double>> numbers_;
    std::string text_;
};

struct ScriptWord {
    using Run = std::function<std::optional<std::string>(ScriptHost&, const ScriptArgs&)>;
    std::string_view word;  // "tap", "expect scene", "given item"
    std::vector<ArgShape> args;
    std::string_view about;  // one line for the reference
    unsigned runners = kRunsHeadless;
    bool needs_running = true;  // refused once the app has stopped
    Run run;

    // "tap NAME [N]", as the reference and the manual write it.
    std::string form() const;
};

// Runs a word on the game's own probe (a word the game adds), when that probe is a P.
template <class P>
ScriptWord::Run on_probe(std::optional<std::string> (*fn)(P&, ScriptHost&, const ScriptArgs&));

class ScriptWords {
  public:
    ScriptWords() = default;
    explicit ScriptWords(std::vector<const std::vector<ScriptWord>*> parts);

    // The row of a line's leading words, or none.
    const ScriptWord* find(const std::vector<std::string>& words) const;
    // Runs one line on this runner: an error message when it did not hold.
    std::optional<std::string> run(const std::string& line, ScriptHost& host,
                                   ScriptRunners runner) const;
    // The arguments of a line for its row, or why they do not fit.
    static std::optional<std::string> parse(const ScriptWord& row, const std::string& line,
                                            ScriptArgs& out);
    // One line per word: its form, where it runs, what it is for.
    std::string reference() const;
    const std::vector<const ScriptWord*>& rows() const { return rows_; }

  private:
    std::vector<const ScriptWord*> rows_;
};

// The engine's own words: taps, time, app events, sounds, pictures and the display tree.
const std::vector<ScriptWord>& engine_words();

std::vector<std::string> split_words(const std::string& line);
// A finite number written whole: "nan", "inf" and "3x" are none.
std::optional<double> parse_number(const std::string& s);

}  // namespace engine

#include "engine/app/session.hpp"

namespace engine {

template <class P>
ScriptWord::Run on_probe(std::optional<std::string> (*fn)(P&, ScriptHost&, const ScriptArgs&)) {
    return [fn](ScriptHost& host, const ScriptArgs& args) -> std::optional<std::string> {
        Session* s = host.session();
        P* probe = s ? dynamic_cast<P*>(&s->probe()) : nullptr;
        if (!probe) return "the game is not running";
        return fn(*probe, host, args);
    };
}

}  // namespace engine
