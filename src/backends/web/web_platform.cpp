#include "backends/web/web_platform.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/app/script_words.hpp"
#include "engine/display/display_object.hpp"
#include "engine/display/stage.hpp"

namespace backends {

namespace {

// Suspends the program (asyncify) until the page has the file in its file system; the page
// fetches the atlas pages of a manifest at the density the art will be read at.
// clang-format off
EM_ASYNC_JS(void, stardoor_fetch_file, (const char* path, double texture_scale), {
    await Module.stardoorFetch(UTF8ToString(path), texture_scale);
});

EM_JS(void, stardoor_stored, (const char* path), {
    Module.stardoorStored(UTF8ToString(path));
});

EM_JS(void, stardoor_soon, (const char* paths), {
    Module.stardoorSoon(UTF8ToString(paths));
});
// clang-format on

}  // namespace

WebPlatform::WebPlatform(WebOptions opt) : opt_(std::move(opt)) {
    // Presenting must not yield to the page in the middle of a frame.
    SDL_SetHint("SDL_EMSCRIPTEN_ASYNCIFY", "0");
    // Keys reach SDL only on the canvas, which never takes focus: the page's keys stay the
    // browser's.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    libraries_ = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries_->ok()) {
        std::fprintf(stderr, "stardoor: cannot start video: %s\n", SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow("stardoor", 0, 0, std::max(opt_.css_w, 1), std::max(opt_.css_h, 1),
                               SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "stardoor: no canvas: %s\n", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::fprintf(stderr, "stardoor: cannot draw: %s\n", SDL_GetError());
        return;
    }
    follow_output();
    audio_ = std::make_unique<WebAudio>(opt_.data_dir / "sounds");
}

WebPlatform::~WebPlatform() {
    drawer_.reset();
    session_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WebPlatform::make_local(const std::filesystem::path& path) const {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return;
    stardoor_fetch_file(path.c_str(), texture_scale());
}

void WebPlatform::stored(const std::filesystem::path& file) {
    stardoor_stored(file.c_str());
}

void WebPlatform::read_soon(const std::vector<std::filesystem::path>& files) {
    std::string lines;
    for (const auto& f : files) lines += f.string() + "\n";
    stardoor_soon(lines.c_str());
}

void WebPlatform::open_url(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

void WebPlatform::quit() {
    quit_ = true;
}

void WebPlatform::follow_output() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    viewport_.resize(engine::Viewport::of_window(ow, oh, ww, wh));
}

void WebPlatform::start(const engine::SessionFactory& factory) {
    if (!ok() || session_) return;
    drawer_ = std::make_unique<engine::Renderer>(renderer_, opt_.data_dir / "fonts", *this);
    session_ = factory(*this);
    present();  // the title, before start-up goes on
}

void WebPlatform::present() {
    follow_output();
    drawer_->render(session_->app().stage(), viewport_);
    SDL_RenderPresent(renderer_);
    viewport_.presented(engine::display_revision());
}

void WebPlatform::frame(double dt) {
    if (!session_ || quit_) return;
    // SDL queues the canvas's own input events; the page hands taps in itself.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    session_->app().frame(dt);
    if (quit_) return;
    if (held_ && session_->ready()) {
        const auto [x, y] = *held_;
        held_.reset();
        press(x, y);
        if (held_released_) release();
    }
    if (viewport_.needs_present(engine::display_revision())) present();
}

void WebPlatform::tap(double css_x, double css_y) {
    if (!session_ || quit_) return;
    const auto p = viewport_.to_stage({css_x, css_y});
    if (!p) return;
    ++taps_;
    session_->app().stage().tap(p->x, p->y);
}

void WebPlatform::press(double css_x, double css_y) {
    if (!session_ || quit_) return;
    if (!session_->ready()) {
        if (!held_) {
            held_ = {css_x, css_y};
            held_released_ = false;
        }
        return;
    }
    const auto p = viewport_.to_stage({css_x, css_y});
    if (!p) return;
    ++taps_;
    session_->app().pointer().press(p->x, p->y);
}

void WebPlatform::move(double css_x, double css_y) {
    if (!session_ || quit_ || held_ || !session_->app().pointer().down()) return;
    if (const auto p = viewport_.to_stage({css_x, css_y}))
        session_->app().pointer().move(p->x, p->y);
    else
        session_->app().pointer().release();
}

void WebPlatform::release() {
    if (held_) held_released_ = true;
    if (session_ && !held_) session_->app().pointer().release();
}

void WebPlatform::key(const std::string& name, bool shift) {
    if (!session_ || quit_) return;
    if (app_event_) app_event_(engine::AppEvent::Key);
    if (quit_) return;
    auto k = engine::key_from_name(name);
    k.shift = k.shift || shift;
    session_->app().key(k);
}

void WebPlatform::resize(int css_w, int css_h) {
    if (!window_) return;
    SDL_SetWindowSize(window_, std::max(css_w, 1), std::max(css_h, 1));
    follow_output();
    // Drawn again even at the same size: the page may have cleared the canvas.
    viewport_.invalidate();
}

void WebPlatform::send(engine::AppEvent e) {
    if (app_event_ && !quit_) app_event_(e);
}

std::optional<std::pair<double, double>> WebPlatform::locate(const std::string& name) {
    if (!session_) return std::nullopt;
    const auto& stage = session_->app().stage();
    auto* o = stage.find_visible(name);
    if (!o || !o->effectively_visible()) return std::nullopt;
    // Where the object takes taps, a point that really reaches it; else its painted middle.
    std::optional<engine::Point> c;
    for (const auto& t : stage.targets())
        if (t.object == o) c = t.at;
    if (!c) c = engine::Stage::painted_centre(*o);
    if (!c) return std::nullopt;
    const engine::Point at = viewport_.to_window(*c);
    return std::make_pair(at.x, at.y);
}

std::string WebPlatform::expect(const std::string& line) {
    // The page's tests read lines through the same table as play scripts: only its expect
    // lines that make sense in a page are offered here.
    class Page final : public engine::ScriptHost {
      public:
        explicit Page(WebPlatform& p) : p_(p) {}
        engine::Session* session() override { return p_.session_.get(); }
        bool running() const override { return p_.session_ != nullptr; }
        int taps() const override { return p_.taps_; }

      private:
        WebPlatform& p_;
    };
    if (!session_) return "the game has not started";
    const auto w = engine::split_words(line);
    if (w.size() < 2 || w[0] != "expect") return "not an expect line";
    Page page(*this);
    const engine::ScriptWords words({&engine::engine_words(), &session_->probe().words()});
    return words.run(line, page, engine::kRunsInBrowser).value_or("");
}

}  // namespace backends
