#include "backends/sdl/sdl_platform.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/display/renderer.hpp"

namespace backends {

namespace {

// Measurement hook for bench/measure_window.sh: with STARDOOR_TRACE_FIRST_FRAME=1 prints
// "WHAT S" once, S being seconds since STARDOOR_LAUNCH_NS (wall clock, from `date +%s%N`).
void trace_once(bool& done, const char* what) {
    if (done) return;
    done = true;
    const char* on = std::getenv("STARDOOR_TRACE_FIRST_FRAME");
    const char* launch = std::getenv("STARDOOR_LAUNCH_NS");
    if (!on || std::strcmp(on, "1") != 0 || !launch) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const long double now = ts.tv_sec * 1e9L + ts.tv_nsec;
    std::fprintf(stderr, "%s %.4f\n", what,
                 static_cast<double>((now - std::strtold(launch, nullptr)) / 1e9L));
}

}  // namespace

SdlPlatform::SdlPlatform(SdlOptions opt) : opt_(std::move(opt)) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!opt_.gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "stardoor: cannot start video: %s\n", SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opt_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("stardoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 540,
                               flags);
    if (!window_) {
        std::fprintf(stderr, "stardoor: cannot open a window: %s\n", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    // SDL's own software renderer beats a software OpenGL on machines without a GPU.
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   opt_.gpu ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::fprintf(stderr, "stardoor: cannot draw: %s\n", SDL_GetError());
        return;
    }
    update_texture_scale();
    audio_ = std::make_unique<SdlAudio>(opt_.data_dir / "sounds");
}

SdlPlatform::~SdlPlatform() {
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_Quit();
}

void SdlPlatform::update_texture_scale() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Art is cooked at two pixels per unit; a display that shows it smaller gets half-size
    // textures, which cost a quarter of the memory and draw faster. Art already loaded keeps
    // its size; what the game loads next follows the window.
    texture_scale_ = std::max(w / engine::kStageWidth, h / engine::kStageHeight) > 1.05 ? 2.0 : 1.0;
}

std::string SdlPlatform::cpu_family() const {
#if defined(__aarch64__) || defined(__arm__)
    return "ARM";
#elif defined(__x86_64__)
    return "x86_64";
#elif defined(__i386__)
    return "x86";
#else
    return "unknown";
#endif
}

void SdlPlatform::open_url(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void SdlPlatform::handle_tap(engine::Session& s, double wx, double wy) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const double px = wx * (ww ? static_cast<double>(ow) / ww : 1.0);
    const double py = wy * (wh ? static_cast<double>(oh) / wh : 1.0);
    const double scale = std::min(ow / engine::kStageWidth, oh / engine::kStageHeight);
    const double ox = std::floor((ow - engine::kStageWidth * scale) / 2);
    const double oy = std::floor((oh - engine::kStageHeight * scale) / 2);
    const double sx = (px - ox) / scale, sy = (py - oy) / scale;
    if (sx < 0 || sy < 0 || sx >= engine::kStageWidth || sy >= engine::kStageHeight) return;
    s.app().stage().tap(sx, sy);
}

int SdlPlatform::run(const engine::SessionFactory& factory) {
    if (!ok()) return 1;
    auto session = factory(*this);
    engine::Renderer renderer(renderer_, opt_.data_dir / "fonts");
    std::uint64_t drawn_revision = 0;
    bool force_draw = true;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double next = 0;  // seconds after `last` when the next frame is due
    bool traced_first = false, traced_ready = false;  // measurement hook
    auto present = [&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        renderer.render(session->app().stage(), w, h);
        SDL_RenderPresent(renderer_);
        trace_once(traced_first, "first frame");
        drawn_revision = engine::display_revision();
        force_draw = false;
    };
    // The title is on the stage as soon as the game exists: show it before start-up goes on.
    present();

    while (!quit_) {
        const double since = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
        const double due = std::min(next, 1.0 / std::max(fps_, 0.001));
        SDL_Event e;
        const double wait_ms = (due - since) * 1000.0;
        // Sleep on the event queue until the frame is due or something happens.
        bool got = wait_ms > 0.5
                       ? SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait_ms))) != 0
                       : SDL_PollEvent(&e) != 0;
        while (got) {
            switch (e.type) {
                case SDL_QUIT:
                    quit_ = true;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                        handle_tap(*session, e.button.x, e.button.y);
                    break;
                case SDL_FINGERDOWN: {
                    int ww = 0, wh = 0;
                    SDL_GetWindowSize(window_, &ww, &wh);
                    handle_tap(*session, e.tfinger.x * ww, e.tfinger.y * wh);
                    break;
                }
                case SDL_KEYDOWN:
                    if (app_event_ && !e.key.repeat) app_event_(engine::AppEvent::Key);
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED:
                            if (app_event_) app_event_(engine::AppEvent::Activate);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED:
                            if (app_event_) app_event_(engine::AppEvent::Deactivate);
                            break;
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            update_texture_scale();
                            force_draw = true;
                            break;
                        case SDL_WINDOWEVENT_EXPOSED:
                            force_draw = true;
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    if (app_event_) app_event_(engine::AppEvent::Deactivate);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    if (app_event_) app_event_(engine::AppEvent::Activate);
                    break;
                default:
                    break;
            }
            if (quit_) break;
            got = SDL_PollEvent(&e) != 0;
        }
        if (quit_) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / freq;
        if (elapsed + 0.0005 < std::min(next, 1.0 / std::max(fps_, 0.001))) continue;
        last = now;
        next = 1.0 / std::max(fps_, 0.001);
        session->app().frame(elapsed);
        // Present only when something on the display changed.
        if (force_draw || engine::display_revision() != drawn_revision) present();
        if (session->ready()) trace_once(traced_ready, "ready");  // the title takes taps
    }
    session.reset();
    return 0;
}

}  // namespace backends
