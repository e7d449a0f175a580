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
    const std::string what(word.substr(word.find(' ') + 1));
    return {word,
            {{"NAME"}, {"V", ArgKind::Number}},
            about,
            kRunsBoth,
            true,
            [what, read](ScriptHost& h, const ScriptArgs& a) -> Result {
                const auto* o = object(h, a.word(0));
                if (!o) return "no visible object named " + a.word(0);
                return close(what, a.number(1), read(*o));
            }};
}

const AppEvent kEvents[] = {AppEvent::Activate, AppEvent::Deactivate, AppEvent::Key};

ScriptWord app_event(std::string_view word, AppEvent e, std::string_view about) {
    return {word, {}, about, kRunsHeadless, true, [e](ScriptHost& h, const ScriptArgs&) -> Result {
                h.send(e);
                return std::nullopt;
            }};
}

std::vector<ScriptWord> make_rows() {
    std::vector<ScriptWord> rows = {
        {"tap",
         {{"NAME"}, {"N", ArgKind::Taps, ArgCount::Optional}},
         "N real taps (1 to 1000) at the centre of the painted pixels, on the stage, of the "
         "topmost visible object named NAME",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             const int n = a.given(1) ? static_cast<int>(a.number(1)) : 1;
             for (int i = 0; i < n; ++i)
                 if (auto e = h.tap(a.word(0))) return e;
             return std::nullopt;
         }},
        {"tap-at",
         {{"X Y", ArgKind::Point}},
         "a real tap at stage coordinates (0 <= X < 960, 0 <= Y < 540)",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) {
             return h.tap_at(a.numbers(0)[0], a.numbers(0)[1]);
         }},
        {"wait",
         {{"S", ArgKind::Seconds}},
         "advance the clock S seconds (0 to 3600), running the frames at the current rate",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             h.advance(a.number(0));
             return std::nullopt;
         }},
        {"random",
         {{"U", ArgKind::Unit, ArgCount::Many}},
         "the uniform source returns these values (each in [0, 1)) in turn, cycling",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             h.set_random(a.numbers(0));
             return std::nullopt;
         }},
        app_event("activate", kEvents[0], "the app comes to the front"),
        app_event("deactivate", kEvents[1], "the app goes to the back"),
        app_event("key", kEvents[2], "the device's back key"),
        {"restart",
         {},
         "end the app without saving and start it again on the same store, up to the title",
         kRunsHeadless, false,
         [](ScriptHost& h, const ScriptArgs&) -> Result {
             h.restart();
             return std::nullopt;
         }},
        {"screenshot",
         {{"FILE"}},
         "write what the display shows as PNG (960 x 540)",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             if (!h.screenshot(a.word(0))) return "could not write " + a.word(0);
             return std::nullopt;
         }},
        {"expect running",
         {{"yes|no", ArgKind::YesNo}},
         "whether the app still runs (a key press on an ARM device quits it)",
         kRunsHeadless, false,
         [](ScriptHost& h, const ScriptArgs& a) {
             return differs("running", a.word(0), h.running() ? "yes" : "no");
         }},
        {"expect ready",
         {{"yes|no", ArgKind::YesNo}},
         "whether start-up has reached the title",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) {
             return differs("ready", a.word(0), h.session()->ready() ? "yes" : "no");
         }},
        {"expect taps",
         {{"N", ArgKind::Whole}},
         "taps of the page that reached the stage",
         kRunsInBrowser, true,
         [](ScriptHost& h, const ScriptArgs& a) {
             return differs("taps", a.word(0), std::to_string(h.taps()));
         }},
        {"expect visible",
         {{"NAME"}, {"yes|no", ArgKind::YesNo}},
         "whether NAME is on show (no also when nothing of that name is shown)",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) {
             auto* o = stage(h).find_visible(a.word(0));
             const bool vis = o && o->effectively_visible();
             return differs("visible " + a.word(0), a.word(1), vis ? "yes" : "no");
         }},
        {"expect frame",
         {{"NAME"}, {"N", ArgKind::Whole}},
         "a clip's current frame number",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             auto* c = dynamic_cast<Clip*>(o);
             if (!c) return a.word(0) + " is not a clip";
             return differs("frame", std::to_string(static_cast<long long>(a.number(1))),
                            std::to_string(c->current_frame()));
         }},
        {"expect label",
         {{"NAME"}, {"LABEL"}},
         "a clip's current frame label",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             auto* c = dynamic_cast<Clip*>(o);
             if (!c) return a.word(0) + " is not a clip";
             return differs("label", a.word(1), c->current_label());
         }},
        {"expect pos",
         {{"NAME"}, {"X", ArgKind::Number}, {"Y", ArgKind::Number}},
         "position relative to the parent clip, to 0.001",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             const auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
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
        {"expect scale",
         {{"NAME"}, {"V", ArgKind::Number}},
         "scale on both axes, to 0.001",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             const auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             if (auto e = close("scaleX", a.number(1), o->scale_x())) return e;
             return close("scaleY", a.number(1), o->scale_y());
         }},
        {"expect text",
         {{"NAME"}, {"TEXT...", ArgKind::Text}},
         "a text field's text, as written to the end of the line (\\n for line breaks)",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             auto* o = object(h, a.word(0));
             if (!o) return "no visible object named " + a.word(0);
             auto* t = dynamic_cast<TextField*>(o);
             if (!t) return a.word(0) + " is not a text field";
             return differs("text", a.text(), escape_breaks(t->text()));
         }},
        {"expect fps",
         {{"N", ArgKind::Number}},
         "the frame rate, to 0.001",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) {
             return close("fps", a.number(0), h.session()->app().platform().frame_rate());
         }},
        {"expect volume",
         {{"V", ArgKind::Number}},
         "the global volume 0..1, to 0.001",
         kRunsBoth, true,
         [](ScriptHost& h, const ScriptArgs& a) {
             return close("volume", a.number(0), h.session()->app().platform().audio().volume());
         }},
        {"expect sounds",
         {{"S", ArgKind::Word, ArgCount::Many}},
         "the sounds started since the last expect sounds (or the start), in order; alone: none",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) -> Result {
             const auto got = h.new_sounds();
             if (a.words(0) == got) return std::nullopt;
             return "expected sounds [" + join_words(a.words(0)) + "], got [" + join_words(got) +
                    "]";
         }},
        {"expect url",
         {{"URL", ArgKind::Word, ArgCount::Optional}},
         "the last web address the game opened (alone: none yet)",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) {
             return differs("url", a.given(0) ? a.word(0) : "none", h.last_url());
         }},
        {"expect image",
         {{"FILE"}},
         "what the display shows equals, pixel for pixel, a picture written earlier by "
         "screenshot",
         kRunsHeadless, true,
         [](ScriptHost& h, const ScriptArgs& a) { return h.same_image(a.word(0)); }},
    };
    return rows;
}

}  // namespace

const std::vector<ScriptWord>& engine_words() {
    static const std::vector<ScriptWord> rows = make_rows();
    return rows;
}

}  // namespace engine
