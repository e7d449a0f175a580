// The words every game has: taps, time, app events, sounds, pictures and the display tree.
#include <cmath>
#include <cstdio>

#include "engine/app/probe.hpp"
#include "engine/app/script_words.hpp"
#include "engine/display/clip.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text_field.hpp"

namespace engine {

namespace {

using Result = std::optional<std::string>;

// Longer than a hold needs to count (half a second), short of what a player would call waiting.
constexpr double kHoldDefault = 0.6;

// Goes through the session, so it needs one to exist. The two rows that set needs_running to
// false, restart and expect running, stay away from it.
Stage& stage(ScriptHost& h) {
    return h.session()->app().stage();
}

// Read-back questions may name an object that is hidden: the topmost on show, else any.
DisplayObject* object(ScriptHost& h, const std::string& name) {
    if (auto* o = stage(h).find_visible(name)) return o;
    return stage(h).root().find_opt(name);
}

std::string fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

Result close(const std::string& what, double want, double got) {
    if (std::fabs(want - got) <= 0.001) return std::nullopt;
    return "expected " + what + " " + fmt(want) + ", got " + fmt(got);
}

// A number read back from a named object.
ScriptWord placement(std::string_view word, std::string_view about,
                     double (*read)(const DisplayObject&)) {
    // Keeps what follows the first space, as the name used in a mismatch: "expect rotation" gives
    // "rotation". A word with no space would be kept whole, since npos + 1 wraps round to 0. It is
    // a string of its own because the runner below outlives this call.
    const std::string what(word.substr(word.find(' ') + 1));
    return {.word = word,
            .args = {{"NAME"}, {"V", ArgKind::Number}},
            .about = about,
            .runners = kRunsBoth,
            .run = [what, read](ScriptHost& h, const ScriptArgs& a) -> Result {
                // Goes through object(), so a hidden object can still be measured; the topmost one
                // on show is preferred when several share the name.
                const auto* o = object(h, a.word(0));
                if (!o) return "no visible object named " + a.word(0);
                return close(what, a.number(1), read(*o));
            }};
}

// The row reports success whatever the event led to, so a script has to follow it with an expect
// word to check the effect.
ScriptWord app_event(std::string_view word, AppEvent e, std::string_view about) {
    return {.word = word,
            .args = {},
            .about = about,
            .runners = kRunsHeadless,
            .run = [e](ScriptHost& h, const ScriptArgs&) -> Result {
                h.send(e);
                return std::nullopt;
            }};
}

// Builds one row per word: its arguments, its help text, the runners that take it, and a function
// that returns nothing on success or the reason for a failure. Those functions fetch arguments by
// their position in .args, so adding or moving an argument means changing the indices in the same
// row.
std::vector<ScriptWord> make_rows() {
    std::vector<ScriptWord> rows = {
        {.word = "tap",
         .args = {{"NAME"}, {"N", ArgKind::Taps, ArgCount::Optional}},
         .about =
             "N real taps (1 to 1000) at the centre of the painted pixels, on the stage, of the "
             "topmost visible object named NAME",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             // An optional argument has to be asked for with given() before it is read; left out,
             // it means one tap here.
             const int n = a.given(1) ? static_cast<int>(a.number(1)) : 1;
             // Stops at the first tap that fails and returns its reason: of 5 taps with the third
             // refused, the last two are not made. The name is handed over afresh each round, as a
             // tap may change which object is on top.
             for (int i = 0; i < n; ++i)
                 if (auto e = h.tap(a.word(0))) return e;
             return std::nullopt;
         }},
        {.word = "tap-at",
         .args = {{"X Y", ArgKind::Point}},
         .about = "a real tap at stage coordinates (0 <= X < 960, 0 <= Y < 540)",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h,
                   const ScriptArgs& a) { return h.tap_at(a.numbers(0)[0], a.numbers(0)[1]); }},
        {.word = "hold",
         .args = {{"NAME"}, {"S", ArgKind::Seconds, ArgCount::Optional}},
         .about = "press a finger on the centre of the painted pixels of the topmost visible "
                  "object named NAME, hold it still S seconds (default 0.6), then lift it",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             // The player aims at what the frame before the press has drawn.
             if (!h.before_tap()) return "the app is not running";
             // Searched only after before_tap(), so that no pointer into the display tree is held
             // across that call. There is no fallback to hidden objects as in object(): a finger
             // can only land on something on show.
             const auto* o = stage(h).find_visible(a.word(0));
             if (!o || !o->effectively_visible()) return "no visible object named " + a.word(0);
             const auto c = Stage::painted_centre(*o);
             // Being visible is not enough: an object with nothing painted on the stage has no
             // centre, and so there is no point to press.
             if (!c) return "nothing of " + a.word(0) + " is painted on the stage";
             return h.hold_at(c->x, c->y, a.given(1) ? a.number(1) : kHoldDefault);
         }},
        {.word = "hold-at",
         .args = {{"X Y", ArgKind::Point}, {"S", ArgKind::Seconds, ArgCount::Optional}},
         .about = "press a finger at stage coordinates, hold it still S seconds (default 0.6), "
                  "then lift it",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             // The same first step as in hold, but no object is looked up afterwards: the finger
             // goes down at the given point, whatever lies there.
             if (!h.before_tap()) return "the app is not running";
             // The pair X Y is one argument, so S is argument 1 and not 2. For "hold-at 480 270
             // 0.7", numbers(0) holds 480 and 270, and number(1) is 0.7.
             return h.hold_at(a.numbers(0)[0], a.numbers(0)[1],
                              a.given(1) ? a.number(1) : kHoldDefault);
         }},
        {.word = "key-press",
         .args = {{"KEY"}},
         .about = "press a key: Tab, Shift+Tab, Up, Down, Left, Right, Enter, Space, Escape, "
                  "Backspace, or any other name (A, F1) for a key the game has no use for",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h,
                   const ScriptArgs& a) { return h.key_press(key_from_name(a.word(0))); }},
        {.word = "wait",
         .args = {{"S", ArgKind::Seconds}},
         .about = "advance the clock S seconds (0 to 3600), running the frames at the current rate",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             h.advance(a.number(0));
             return std::nullopt;
         }},
        {.word = "random",
         .args = {{"U", ArgKind::Unit, ArgCount::Many}},
         .about = "the uniform source returns these values (each in [0, 1)) in turn, cycling",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             // All the values arrive as argument 0: after "random 0.25 0.75" the draws go 0.25,
             // 0.75, 0.25 and so on.
             h.set_random(a.numbers(0));
             return std::nullopt;
         }},
        app_event("activate", AppEvent::Activate, "the app comes to the front"),
        app_event("deactivate", AppEvent::Deactivate, "the app goes to the back"),
        app_event("key", AppEvent::Key, "the device's back key"),
        {.word = "restart",
         .args = {},
         .about =
             "end the app without saving and start it again on the same store, up to the title",
         .runners = kRunsHeadless,
         .needs_running = false,
         .run = [](ScriptHost& h, const ScriptArgs&) -> Result {
             // With needs_running off, this can follow a quit and bring the app back.
             h.restart();
             return std::nullopt;
         }},
        {.word = "screenshot",
         .args = {{"FILE"}},
         .about = "write what the display shows as PNG (960 x 540, 1920 x 1080 at --scale 2)",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             // Without this check a failed write would show up only later, when expect image looks
             // for the picture.
             if (!h.screenshot(a.word(0))) return "could not write " + a.word(0);
             return std::nullopt;
         }},
        {.word = "expect running",
         .args = {{"yes|no", ArgKind::YesNo}},
         .about = "whether the app still runs (a key press on an ARM device quits it)",
         .runners = kRunsHeadless,
         .needs_running = false,
         .run =
             [](ScriptHost& h, const ScriptArgs& a) {
                 // needs_running is off because "no" has to be a possible answer: with it on, the
                 // row could not be asked about an app that has quit. The answer is compared as
                 // text, so it must be spelled just like the argument, yes or no.
                 return differs("running", a.word(0), h.running() ? "yes" : "no");
             }},
        {.word = "expect ready",
         .args = {{"yes|no", ArgKind::YesNo}},
         .about = "whether start-up has reached the title",
         .runners = kRunsBoth,
         .run =
             [](ScriptHost& h, const ScriptArgs& a) {
                 return differs("ready", a.word(0), h.session()->ready() ? "yes" : "no");
             }},
        {.word = "expect taps",
         .args = {{"N", ArgKind::Whole}},
         .about = "taps of the page that reached the stage",
         .runners = kRunsInBrowser,
         .run =
             [](ScriptHost& h, const ScriptArgs& a) {
                 // Compared as text, with the count written in plain decimal.
                 return differs("taps", a.word(0), std::to_string(h.taps()));
             }},
        {.word = "expect visible",
         .args = {{"NAME"}, {"yes|no", ArgKind::YesNo}},
         .about = "whether NAME is on show (no also when nothing of that name is shown)",
         .runners = kRunsBoth,
         .run =
             [](ScriptHost& h, const ScriptArgs& a) {
                 // Uses find_visible and not object(), so a hidden object answers no. A name that
                 // is nowhere in the tree also answers no and is not an error, which means that
                 // "expect visible NAME no" passes for a misspelt name too.
                 auto* o = stage(h).find_visible(a.word(0));
                 const bool vis = o && o->effectively_visible();
                 return differs("visible " + a.word(0), a.word(1), vis ? "yes" : "no");
             }},
        {.word = "expect frame",
         .args = {{"NAME"}, {"N", ArgKind::Whole}},
         .about = "a clip's current frame number",
         .runners = kRunsBoth,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             // May be a hidden clip: object() falls back to one, so a clip's frame can be checked
             // while it is off show.
             auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             // A name can belong to any kind of display object. The cast gives null for one that
             // is not a Clip, and this is reported apart from a name that was not found.
             auto* c = dynamic_cast<Clip*>(o);
             if (!c) return a.word(0) + " is not a clip";
             // The wanted number is cast to an integer and written out again, so both sides are
             // spelled alike: 07 would be compared as 7.
             return differs("frame", std::to_string(static_cast<long long>(a.number(1))),
                            std::to_string(c->current_frame()));
         }},
        {.word = "expect label",
         .args = {{"NAME"}, {"LABEL"}},
         .about = "a clip's current frame label",
         .runners = kRunsBoth,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             auto* c = dynamic_cast<Clip*>(o);
             if (!c) return a.word(0) + " is not a clip";
             // Labels are compared as text, without the tolerance of the number checks.
             return differs("label", a.word(1), c->current_label());
         }},
        {.word = "expect pos",
         .args = {{"NAME"}, {"X", ArgKind::Number}, {"Y", ArgKind::Number}},
         .about = "position relative to the parent clip, to 0.001",
         .runners = kRunsBoth,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             const auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             // The first axis that is off ends the check, so with both wrong only x is reported.
             // Wanting 10 20 and finding 10 25 gives "expected y 20, got 25".
             if (auto e = close("x", a.number(1), o->x())) return e;
             return close("y", a.number(2), o->y());
         }},
        placement("expect x", "x relative to the parent clip, to 0.001",
                  [](const DisplayObject& o) { return o.x(); }),
        placement("expect y", "y relative to the parent clip, to 0.001",
                  [](const DisplayObject& o) { return o.y(); }),
        placement("expect rotation", "rotation in degrees, to 0.001",
                  [](const DisplayObject& o) { return o.rotation(); }),
        placement("expect alpha", "the object's own alpha, to 0.001",
                  [](const DisplayObject& o) { return o.alpha(); }),
        {.word = "expect scale",
         .args = {{"NAME"}, {"V", ArgKind::Number}},
         .about = "scale on both axes, to 0.001",
         .runners = kRunsBoth,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             const auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             // One V is held against both axes, so a stretched object fails: V 1 against scales 1
             // and 1.5 gives "expected scaleY 1, got 1.5". An object mirrored on one axis, with
             // scales -1 and 1, matches no V.
             if (auto e = close("scaleX", a.number(1), o->scale_x())) return e;
             return close("scaleY", a.number(1), o->scale_y());
         }},
        {.word = "expect text",
         .args = {{"NAME"}, {"TEXT...", ArgKind::Text}},
         .about = "a text field's text, as written to the end of the line (\\n for line breaks)",
         .runners = kRunsBoth,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             auto* t = dynamic_cast<TextField*>(o);
             if (!t) return a.word(0) + " is not a text field";
             // The field's breaks are put into the escaped form a script line uses, and the
             // expected text stays as typed, so both sides of the comparison fit on one line.
             return differs("text", a.text(), escape_breaks(t->text()));
         }},
        {.word = "expect fps",
         .args = {{"N", ArgKind::Number}},
         .about = "the frame rate, to 0.001",
         .runners = kRunsBoth,
         .run =
             [](ScriptHost& h, const ScriptArgs& a) {
                 // The tolerance is absolute, which is coarse for very low rates: against a rate
                 // of 0.01, an expected 0.0095 passes and 0.012 fails.
                 return close("fps", a.number(0), h.session()->app().platform().frame_rate());
             }},
        {.word = "expect volume",
         .args = {{"V", ArgKind::Number}},
         .about = "the global volume 0..1, to 0.001",
         .runners = kRunsBoth,
         .run =
             [](ScriptHost& h, const ScriptArgs& a) {
                 return close("volume", a.number(0),
                              h.session()->app().platform().audio().volume());
             }},
        {.word = "expect sounds",
         .args = {{"S", ArgKind::Word, ArgCount::Many}},
         .about = "the sounds started since the last expect sounds (or the start), in order; "
                  "alone: none",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) -> Result {
             // Asked once and kept, because asking starts a new list: a second call for the
             // message below would come back without these sounds.
             const auto got = h.new_sounds();
             // Order and repeats count: a wanted "a b" matches neither "b a" nor "a a b". With no
             // names given, the list of sounds has to be empty.
             if (a.words(0) == got) return std::nullopt;
             return "expected sounds [" + join_words(a.words(0)) + "], got [" + join_words(got) +
                    "]";
         }},
        {.word = "expect url",
         .args = {{"URL", ArgKind::Word, ArgCount::Optional}},
         .about = "the last web address the game opened (alone: none yet)",
         .runners = kRunsHeadless,
         .run =
             [](ScriptHost& h, const ScriptArgs& a) {
                 // With no URL given the wanted text is the word none, so last_url() has to answer
                 // with that same word while nothing has been opened.
                 return differs("url", a.given(0) ? a.word(0) : "none", h.last_url());
             }},
        {.word = "expect image",
         .args = {{"FILE"}},
         .about = "what the display shows equals, pixel for pixel, a picture written earlier by "
                  "screenshot",
         .runners = kRunsHeadless,
         .run = [](ScriptHost& h, const ScriptArgs& a) { return h.same_image(a.word(0)); }},
    };
    return rows;
}

}  // namespace

// The table is built on the first call and shared by later ones. A local static is initialised
// once even if several threads call at the same time, and the reference stays good until the
// program ends.
const std::vector<ScriptWord>& engine_words() {
    static const std::vector<ScriptWord> rows = make_rows();
    return rows;
}

}  // namespace engine
