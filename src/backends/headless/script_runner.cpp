/*
 * Plays a game session without a window, turning script lines into taps, keys and frames on a
 * virtual clock. start() builds the platform, session, renderer and word list, and has to run
 * before the other actions; run_file() calls it itself. Time then passes through advance(), which
 * most actions call first, so that they act on a recently updated stage. Actions that can fail
 * return a message, and an empty optional means success.
 */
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

namespace {

// 16 MiB, or 16777216 bytes.
constexpr std::size_t kMaxScriptSize = 16u << 20;

// The script's text, or why it is not one: only a regular file is read (a folder, FIFO or
// device is refused without waiting on it), and text holds no NUL.
std::optional<std::string> read_script(const std::filesystem::path& file, std::string& why) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang before its type could be
    // checked.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    struct stat st {};
    // Asking the open descriptor, not the path, makes sure the file checked is the file read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a folder" : "not a regular file";
    } else {
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            // A signal may interrupt a read before any data arrives; that is no error, so it is
            // tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) why = std::strerror(errno);
                break;
            }
            text.append(buf, static_cast<std::size_t>(n));
            // Checked after each block, so the text never grows more than 64 KiB past the limit.
            if (text.size() > kMaxScriptSize) {
                why = "too large for a script";
                break;
            }
        }
        if (why.empty() && text.find('\0') != std::string::npos) why = "not a text file";
    }
    ::close(fd);
    // An empty reason is the sign of success, so every failure above has to set one.
    if (!why.empty()) return std::nullopt;
    return text;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::SessionFactory factory, HeadlessOptions options)
    : factory_(std::move(factory)), options_(std::move(options)) {}

// The renderer uses the platform's SDL renderer and the session runs on the platform, so the
// platform goes last.
ScriptRunner::~ScriptRunner() {
    renderer_.reset();
    session_.reset();
    platform_.reset();
}

void ScriptRunner::start() {
    renderer_.reset();
    session_.reset();
    // The new platform is built before the old one is released, so on a restart the count of image
    // users goes 1, 2, 1 and the PNG library stays loaded.
    platform_ = std::make_unique<HeadlessPlatform>(options_);
    session_ = factory_(*platform_);
    renderer_ =
        std::make_unique<engine::Renderer>(platform_->renderer(), options_.data_dir / "fonts");
    since_frame_ = 0;
    sounds_seen_ = 0;
    // The game's words come from the session's probe, so the list is made anew with each session.
    words_ = engine::ScriptWords({&engine::engine_words(), &session_->probe().words()});
    // Start-up runs its steps on frames of their own until the title is up.
    for (int guard = 0; guard < 100 && !session_->ready(); ++guard) {
        session_->app().loader().wait_idle();
        session_->app().frame(1.0 / std::max(platform_->frame_rate(), 0.01));
    }
}

// Runs the whole frames that fit and carries the rest over. At 30 frames per second, 0.02 s left
// over plus 0.05 s runs two frames and keeps about 0.0033 s for the next call.
void ScriptRunner::advance(double seconds) {
    if (!running()) return;
    double total = since_frame_ + seconds;
    for (;;) {
        // Read again for each frame, since the frame just run may have changed the rate.
        const double interval = 1.0 / platform_->frame_rate();
        // The small allowance lets a sum that rounding left just short of an interval still count
        // as a full frame.
        if (total + 1e-9 < interval) break;
        total -= interval;
        // Loads finish by the next frame, so runs are the same on every machine.
        session_->app().loader().wait_idle();
        session_->app().frame(interval);
        // A frame can end the app, and no further frame may run after that.
        if (!running()) break;
    }
    // The allowance above can leave a tiny negative rest, which is raised to zero.
    since_frame_ = std::max(0.0, total);
}

// Returns 0 or 1, fit for an exit status, and stops at the first line that fails. The script is
// read before start(), so an unreadable one costs no start-up.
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
        const auto words = engine::split_words(line);
        // Blank lines and comments still move the line number used in errors, but are not in the
        // count reported at the end.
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

std::optional<std::string> ScriptRunner::tap_at(double x, double y) {
    // Waits one frame, but at most 1/15 s: at 30 frames per second one frame runs, while at 10 the
    // wait is shorter than a frame and may run none.
    advance(std::min(1.0 / platform_->frame_rate(), 1.0 / 15));
    if (!running()) return "the app is not running";
    press_and_lift(x, y);
    return std::nullopt;
}

// A tap as a player makes it: the finger comes down (the tap) and is lifted at once.
void ScriptRunner::press_and_lift(double x, double y) {
    auto& pointer = session_->app().pointer();
    pointer.press(x, y);
    pointer.release();
}

// Unlike a tap, nothing runs before the press. If the app ends during the hold, the pointer is not
// lifted, as there is no running app to receive it.
std::optional<std::string> ScriptRunner::hold_at(double x, double y, double seconds) {
    if (!running()) return "the app is not running";
    auto& pointer = session_->app().pointer();
    pointer.press(x, y);
    advance(seconds);
    if (running()) pointer.release();
    return std::nullopt;
}

// As a backend does: the app's key event (a phone quits on it), then the key itself.
std::optional<std::string> ScriptRunner::key_press(engine::KeyPress k) {
    advance(std::min(1.0 / platform_->frame_rate(), 1.0 / 15));
    if (!running()) return "the app is not running";
    platform_->send(engine::AppEvent::Key);
    // The event just sent may have ended the app, so it is asked again before the key goes in.
    if (running()) session_->app().key(k);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::tap(const std::string& name) {
    if (!running()) return "the app is not running";
    // The player aims at what the frame before the tap has drawn.
    advance(std::min(1.0 / platform_->frame_rate(), 1.0 / 15));
    if (!running()) return "the app is not running";
    // Looked up after the wait, because the frames run there may have changed what is shown.
    auto* o = session_->app().stage().find_visible(name);
    if (!o || !o->effectively_visible()) return "no visible object named " + name;
    // Aims at the centre of what is painted, so an object with nothing on the stage cannot be
    // tapped.
    auto c = engine::Stage::painted_centre(*o);
    if (!c) return "nothing of " + name + " is painted on the stage";
    press_and_lift(c->x, c->y);
    return std::nullopt;
}

// The first half of a tap in two steps: let time pass here, then choose the object and give it to
// tap_now(), which runs no frame in between.
bool ScriptRunner::before_tap() {
    advance(std::min(1.0 / platform_->frame_rate(), 1.0 / 15));
    return running();
}

std::optional<std::string> ScriptRunner::tap_now(const engine::DisplayObject& object) {
    auto c = engine::Stage::painted_centre(object);
    if (!c) return "nothing of " + object.name() + " is painted on the stage";
    press_and_lift(c->x, c->y);
    return std::nullopt;
}

void ScriptRunner::render() {
    // The size is in output pixels, so scale 2 draws 1920 by 1080.
    renderer_->render(session_->app().stage(), 960 * platform_->scale(), 540 * platform_->scale());
}

bool ScriptRunner::screenshot(const std::string& name) {
    const std::filesystem::path file = name;
    if (!session_) return false;
    render();
    std::error_code ec;
    // An error here is not reported; if the folder is missing, saving the picture fails and gives
    // false.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return IMG_SavePNG(platform_->surface(), file.c_str()) == 0;
}

std::optional<std::string> ScriptRunner::same_image(const std::string& file) {
    SDL_Surface* want = IMG_Load(file.c_str());
    if (!want) return "cannot read the picture " + file;
    render();
    SDL_Surface* got = platform_->surface();
    // Both pictures need the same pixel format before their pixels can be compared as plain 32-bit
    // values.
    SDL_Surface* w = SDL_ConvertSurfaceFormat(want, got->format->format, 0);
    SDL_FreeSurface(want);
    if (!w) return "cannot read the picture " + file;
    std::size_t differ = 0;
    if (w->w != got->w || w->h != got->h) {
        // Pictures of different size are not compared; every pixel of the rendered one counts as
        // different.
        differ = static_cast<std::size_t>(got->w) * static_cast<std::size_t>(got->h);
    } else {
        SDL_LockSurface(got);
        SDL_LockSurface(w);
        for (int y = 0; y < got->h; ++y) {
            // The pitch is in bytes and may include padding, so rows are found by pitch / 4 and
            // not by the width.
            const auto* a = static_cast<const std::uint32_t*>(got->pixels) + y * got->pitch / 4;
            const auto* b = static_cast<const std::uint32_t*>(w->pixels) + y * w->pitch / 4;
            for (int x = 0; x < got->w; ++x) differ += a[x] != b[x];
        }
        SDL_UnlockSurface(w);
        SDL_UnlockSurface(got);
    }
    SDL_FreeSurface(w);
    if (differ == 0) return std::nullopt;
    return "expected the picture of " + file + ", got " + std::to_string(differ) +
           " pixels that differ";
}

std::optional<std::string> ScriptRunner::run_line(const std::string& line) {
    // The word list calls back into this runner, and is filled by start().
    return words_.run(line, *this, engine::kRunsHeadless);
}

void ScriptRunner::set_random(std::vector<double> values) {
    platform_->set_random(std::move(values));
}

void ScriptRunner::send(engine::AppEvent e) {
    platform_->send(e);
}

// Returns the sounds started since the last call and marks them as seen: with 5 recorded and 3
// seen, it gives the last 2.
std::vector<std::string> ScriptRunner::new_sounds() {
    const auto& all = platform_->audio_.started;
    std::vector<std::string> got(all.begin() + static_cast<std::ptrdiff_t>(sounds_seen_),
                                 all.end());
    sounds_seen_ = all.size();
    return got;
}

// Reading does not clear the list, so the same address is returned until another one is opened.
std::string ScriptRunner::last_url() {
    return platform_->urls.empty() ? "none" : platform_->urls.back();
}

}  // namespace backends
