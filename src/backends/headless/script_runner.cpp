#include "backends/headless/script_runner.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/display/clip.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text_field.hpp"

namespace backends {

using engine::differs;
using engine::escape_breaks;
using engine::join_words;

namespace {

std::vector<std::string> split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The text after the first `skip` words, as written.
std::string rest_after(const std::string& line, int skip) {
    std::size_t i = 0;
    for (int k = 0; k < skip; ++k) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::string r = line.substr(i);
    while (!r.empty() && std::isspace(static_cast<unsigned char>(r.back()))) r.pop_back();
    return r;
}

// A finite number: "nan" and "inf" are words here.
std::optional<double> number(const std::string& s) {
    try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        if (used == s.size() && std::isfinite(v)) return v;
    } catch (...) {
    }
    return std::nullopt;
}

// Longer than any scene needs: a wait beyond this is a typing error, not a test.
constexpr double kMaxWait = 3600;
constexpr int kMaxTaps = 1000;
constexpr std::size_t kMaxScriptSize = 16u << 20;

// The script's text, or why it is not one: only a regular file is read (a folder, FIFO or
// device is refused without waiting on it), and text holds no NUL.
std::optional<std::string> read_script(const std::filesystem::path& file, std::string& why) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
    } else {
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) why = std::strerror(errno);
                break;
            }
            text.append(buf, static_cast<std::size_t>(n));
            if (text.size() > kMaxScriptSize) {
                why = "too large for a script";
                break;
            }
        }
        if (why.empty() && text.find('\0') != std::string::npos) why = "not a text file";
    }
    ::close(fd);
    if (!why.empty()) return std::nullopt;
    return text;
}

std::string fmt(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::SessionFactory factory, HeadlessOptions options)
    : factory_(std::move(factory)), options_(std::move(options)) {}

ScriptRunner::~ScriptRunner() {
    renderer_.reset();
    session_.reset();
    platform_.reset();
}

void ScriptRunner::start() {
    renderer_.reset();
    session_.reset();
    platform_ = std::make_unique<HeadlessPlatform>(options_);
    session_ = factory_(*platform_);
    renderer_ =
        std::make_unique<engine::Renderer>(platform_->renderer(), options_.data_dir / "fonts");
    since_frame_ = 0;
    sounds_seen_ = 0;
    // Start-up runs its steps on frames of their own until the title is up.
    for (int guard = 0; guard < 100 && !session_->ready(); ++guard) {
        session_->app().loader().wait_idle();
        session_->app().frame(1.0 / std::max(platform_->frame_rate(), 0.01));
    }
}

void ScriptRunner::advance(double seconds) {
    if (!running()) return;
    double total = since_frame_ + seconds;
    for (;;) {
        const double interval = 1.0 / platform_->frame_rate();
        if (total + 1e-9 < interval) break;
        total -= interval;
        // Loads finish by the next frame, so runs are the same on every machine.
        session_->app().loader().wait_idle();
        session_->app().frame(interval);
        if (!running()) break;
    }
    since_frame_ = std::max(0.0, total);
}

int ScriptRunner::run_file(const std::filesystem::path& script) {
    std::string why;
    const auto text = read_script(script, why);
    if (!text) {
        std::printf("%s: cannot read the script: %s\n", script.c_str(), why.c_str());
        return 1;
    }
    std::istringstream in(*text);
    start();
    std::string line;
    int n = 0, count = 0;
    while (std::getline(in, line)) {
        ++n;
        const auto words = split(line);
        if (words.empty() || words[0][0] == '#') continue;
        ++count;
        if (auto err = run_line(line)) {
            std::printf("%s:%d: %s\n", script.c_str(), n, err->c_str());
            return 1;
        }
    }
    std::printf("ok %d lines\n", count);
    return 0;
}

engine::DisplayObject* ScriptRunner::object(const std::string& name) const {
    auto& stage = session_->app().stage();
    if (auto* o = stage.find_visible(name)) return o;
    return stage.root().find_opt(name);
}

std::optional<std::string> ScriptRunner::tap_at(double x, double y) {
    advance(std::min(1.0 / platform_->frame_rate(), 1.0 / 15));
    if (!running()) return "the app is not running";
    session_->app().stage().tap(x, y);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::tap_object(const std::string& name) {
    if (!running()) return "the app is not running";
    // The player aims at what the frame before the tap has drawn.
    advance(std::min(1.0 / platform_->frame_rate(), 1.0 / 15));
    if (!running()) return "the app is not running";
    auto* o = session_->app().stage().find_visible(name);
    if (!o || !o->effectively_visible()) return "no visible object named " + name;
    auto c = engine::Stage::painted_centre(*o);
    if (!c) return "nothing of " + name + " is painted";
    session_->app().stage().tap(c->x, c->y);
    return std::nullopt;
}

bool ScriptRunner::before_tap() {
    advance(std::min(1.0 / platform_->frame_rate(), 1.0 / 15));
    return running();
}

std::optional<std::string> ScriptRunner::tap_now(const engine::DisplayObject& object) {
    auto c = engine::Stage::painted_centre(object);
    if (!c) return "nothing of " + object.name() + " is painted";
    session_->app().stage().tap(c->x, c->y);
    return std::nullopt;
}

void ScriptRunner::render() {
    renderer_->render(session_->app().stage(), 960, 540);
}

bool ScriptRunner::screenshot(const std::filesystem::path& file) {
    if (!session_) return false;
    render();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return IMG_SavePNG(platform_->surface(), file.c_str()) == 0;
}

std::optional<std::string> ScriptRunner::same_image(const std::filesystem::path& file) {
    SDL_Surface* want = IMG_Load(file.c_str());
    if (!want) return "cannot read the picture " + file.string();
    render();
    SDL_Surface* got = platform_->surface();
    SDL_Surface* w = SDL_ConvertSurfaceFormat(want, got->format->format, 0);
    SDL_FreeSurface(want);
    if (!w) return "cannot read the picture " + file.string();
    std::size_t differ = 0;
    if (w->w != got->w || w->h != got->h) {
        differ = static_cast<std::size_t>(got->w) * static_cast<std::size_t>(got->h);
    } else {
        SDL_LockSurface(got);
        SDL_LockSurface(w);
        for (int y = 0; y < got->h; ++y) {
            const auto* a = static_cast<const std::uint32_t*>(got->pixels) + y * got->pitch / 4;
            const auto* b = static_cast<const std::uint32_t*>(w->pixels) + y * w->pitch / 4;
            for (int x = 0; x < got->w; ++x) differ += a[x] != b[x];
        }
        SDL_UnlockSurface(w);
        SDL_UnlockSurface(got);
    }
    SDL_FreeSurface(w);
    if (differ == 0) return std::nullopt;
    return "expected the picture of " + file.string() + ", got " + std::to_string(differ) +
           " pixels that differ";
}

std::optional<std::string> ScriptRunner::run_line(const std::string& line) {
    const auto w = split(line);
    const std::string& cmd = w[0];
    auto need = [&](std::size_t n) -> std::optional<std::string> {
        if (w.size() < n) return "expected " + std::to_string(n - 1) + " arguments to " + cmd;
        return std::nullopt;
    };
    if (cmd == "restart") {
        start();
        return std::nullopt;
    }
    if (cmd == "expect") {
        if (auto e = need(2)) return e;
        if (w[1] == "running")
            return differs("running", w.size() > 2 ? w[2] : "", running() ? "yes" : "no");
        if (!running()) return "the app is not running";
        return expect(w, line);
    }
    if (!running()) return "the app is not running";
    if (cmd == "tap") {
        if (auto e = need(2)) return e;
        const auto count = w.size() > 2 ? number(w[2]) : 1.0;
        if (!count || *count < 1 || *count > kMaxTaps || *count != std::floor(*count))
            return "expected a count of taps from 1 to " + std::to_string(kMaxTaps) + ", got " +
                   w[2];
        const int n = static_cast<int>(*count);
        for (int i = 0; i < n; ++i)
            if (auto err = tap_object(w[1])) return err;
        return std::nullopt;
    }
    if (cmd == "tap-at") {
        if (auto e = need(3)) return e;
        const auto x = number(w[1]), y = number(w[2]);
        if (!x || !y || *x < 0 || *y < 0 || *x >= engine::kStageWidth || *y >= engine::kStageHeight)
            return "expected a point on the stage after tap-at (x from 0 to under " +
                   fmt(engine::kStageWidth) + ", y from 0 to under " + fmt(engine::kStageHeight) +
                   "), got " + w[1] + " " + w[2];
        return tap_at(*x, *y);
    }
    if (cmd == "wait") {
        if (auto e = need(2)) return e;
        const auto s = number(w[1]);
        if (!s || *s < 0 || *s > kMaxWait)
            return "expected seconds from 0 to " + fmt(kMaxWait) + " after wait, got " + w[1];
        advance(*s);
        return std::nullopt;
    }
    if (cmd == "random") {
        std::vector<double> v;
        for (std::size_t i = 1; i < w.size(); ++i) {
            const auto u = number(w[i]);
            if (!u || *u < 0 || *u >= 1) return "expected values in [0, 1), got " + w[i];
            v.push_back(*u);
        }
        platform_->set_random(std::move(v));
        return std::nullopt;
    }
    if (cmd == "activate" || cmd == "deactivate" || cmd == "key") {
        platform_->send(cmd == "activate"     ? engine::AppEvent::Activate
                        : cmd == "deactivate" ? engine::AppEvent::Deactivate
                                              : engine::AppEvent::Key);
        return std::nullopt;
    }
    if (cmd == "screenshot") {
        if (auto e = need(2)) return e;
        if (!screenshot(w[1])) return "could not write " + w[1];
        return std::nullopt;
    }
    if (auto a = session_->probe().command(w, *this); a.mine) return a.error;
    return "unknown command " + cmd;
}

std::optional<std::string> ScriptRunner::expect(const std::vector<std::string>& w,
                                                const std::string& line) {
    const std::string& what = w[1];
    if (auto a = session_->probe().expect(w, line); a.mine) return a.error;
    auto arg = [&](std::size_t i) { return i < w.size() ? w[i] : std::string(); };
    auto close = [&](const std::string& name, double want,
                     double got) -> std::optional<std::string> {
        if (std::fabs(want - got) <= 0.001) return std::nullopt;
        return "expected " + name + " " + fmt(want) + ", got " + fmt(got);
    };
    auto num = [&](std::size_t i) { return number(arg(i)).value_or(NAN); };

    if (what == "visible") {
        auto* o = session_->app().stage().find_visible(arg(2));
        const bool vis = o && o->effectively_visible();
        return differs("visible " + arg(2), arg(3), vis ? "yes" : "no");
    }
    if (what == "fps") return close("fps", num(2), platform_->frame_rate());
    if (what == "volume") return close("volume", num(2), platform_->audio().volume());
    if (what == "sounds") {
        const auto& all = platform_->audio_.started;
        std::vector<std::string> got(all.begin() + static_cast<std::ptrdiff_t>(sounds_seen_),
                                     all.end());
        sounds_seen_ = all.size();
        std::vector<std::string> want(w.begin() + 2, w.end());
        if (want == got) return std::nullopt;
        return "expected sounds [" + join_words(want) + "], got [" + join_words(got) + "]";
    }
    if (what == "url") {
        const std::string got = platform_->urls.empty() ? "none" : platform_->urls.back();
        return differs("url", arg(2).empty() ? "none" : arg(2), got);
    }
    if (what == "image") return same_image(arg(2));
    // Questions about one object on the display.
    const std::string name = arg(2);
    static const std::vector<std::string> object_checks = {"frame",    "label", "pos",   "x",   "y",
                                                           "rotation", "alpha", "scale", "text"};
    if (std::find(object_checks.begin(), object_checks.end(), what) == object_checks.end())
        return "unknown expectation " + what;
    engine::DisplayObject* o = object(name);
    if (!o) return "no visible object named " + name;
    if (what == "text") {
        auto* t = dynamic_cast<engine::TextField*>(o);
        if (!t) return name + " is not a text field";
        return differs("text", rest_after(line, 3), escape_breaks(t->text()));
    }
    if (what == "frame" || what == "label") {
        auto* c = dynamic_cast<engine::Clip*>(o);
        if (!c) return name + " is not a clip";
        if (what == "frame") return differs("frame", arg(3), std::to_string(c->current_frame()));
        return differs("label", arg(3), c->current_label());
    }
    if (what == "pos") {
        if (auto e = close("x", num(3), o->x())) return e;
        return close("y", num(4), o->y());
    }
    if (what == "x") return close("x", num(3), o->x());
    if (what == "y") return close("y", num(3), o->y());
    if (what == "rotation") return close("rotation", num(3), o->rotation());
    if (what == "alpha") return close("alpha", num(3), o->alpha());
    if (auto e = close("scaleX", num(3), o->scale_x())) return e;
    return close("scaleY", num(3), o->scale_y());
}

}  // namespace backends
