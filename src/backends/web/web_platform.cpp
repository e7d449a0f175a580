#include "backends/web/web_platform.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/app/script_words.hpp"
#include "engine/display/display_object.hpp"
#include "engine/display/stage.hpp"

namespace backends {

WebPlatform::WebPlatform(WebOptions opt) : opt_(std::move(opt)) {
    // Presenting must not yield to the page in the middle of a frame.
    SDL_SetHint("SDL_EMSCRIPTEN_ASYNCIFY", "0");
    // Keys reach SDL only on the canvas, which never takes focus: the page's keys stay the
    // browser's.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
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
    update_texture_scale();
    audio_ = std::make_unique<SdlAudio>(opt_.data_dir / "sounds");
}

WebPlatform::~WebPlatform() {
    drawer_.reset();
    session_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void WebPlatform::open_url(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

void WebPlatform::quit() {
    quit_ = true;
}

void WebPlatform::update_texture_scale() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Half-size textures where the letterboxed stage is shown at 1:1 or smaller: a phone held
    // upright shows it smaller than its long side suggests.
    texture_scale_ = std::min(w / engine::kStageWidth, h / engine::kStageHeight) > 1.05 ? 2.0 : 1.0;
}

WebPlatform::Box WebPlatform::box() const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Box b{};
    b.px_per_css = ww ? static_cast<double>(ow) / ww : 1.0;
    b.scale = std::min(ow / engine::kStageWidth, oh / engine::kStageHeight);
    b.ox = std::floor((ow - engine::kStageWidth * b.scale) / 2);
    b.oy = std::floor((oh - engine::kStageHeight * b.scale) / 2);
    return b;
}

void WebPlatform::start(const engine::SessionFactory& factory) {
    if (!ok() || session_) return;
    drawer_ = std::make_unique<engine::Renderer>(renderer_, opt_.data_dir / "fonts");
    session_ = factory(*this);
    present();  // the title, before start-up goes on
}

void WebPlatform::present() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawer_->render(session_->app().stage(), w, h);
    SDL_RenderPresent(renderer_);
    drawn_revision_ = engine::display_revision();
    force_draw_ = false;
}

void WebPlatform::frame(double dt) {
    if (!session_ || quit_) return;
    // SDL queues the canvas's own input events; the page hands taps in itself.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    session_->app().frame(dt);
    if (quit_) return;
    if (force_draw_ || engine::display_revision() != drawn_revision_) present();
}

void WebPlatform::tap(double css_x, double css_y) {
    if (!session_ || quit_) return;
    const Box b = box();
    const double sx = (css_x * b.px_per_css - b.ox) / b.scale;
    const double sy = (css_y * b.px_per_css - b.oy) / b.scale;
    if (sx < 0 || sy < 0 || sx >= engine::kStageWidth || sy >= engine::kStageHeight) return;
    ++taps_;
    session_->app().stage().tap(sx, sy);
}

void WebPlatform::resize(int css_w, int css_h) {
    if (!window_) return;
    SDL_SetWindowSize(window_, std::max(css_w, 1), std::max(css_h, 1));
    update_texture_scale();
    force_draw_ = true;
}

void WebPlatform::send(engine::AppEvent e) {
    if (app_event_ && !quit_) app_event_(e);
}

std::optional<std::pair<double, double>> WebPlatform::locate(const std::string& name) {
    if (!session_) return std::nullopt;
    auto* o = session_->app().stage().find_visible(name);
    if (!o || !o->effectively_visible()) return std::nullopt;
    auto c = engine::Stage::painted_centre(*o);
    if (!c) return std::nullopt;
    const Box b = box();
    return std::make_pair((c->x * b.scale + b.ox) / b.px_per_css,
                          (c->y * b.scale + b.oy) / b.px_per_css);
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
