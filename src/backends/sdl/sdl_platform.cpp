#include "backends/sdl/sdl_platform.hpp"

#include "backends/sdl/sdl_keys.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Measurement hook for bench/measure_screens.sh: with STARDOOR_TRACE_FIRST_FRAME=1 prints
// "tap to picture S" after the first present that follows a click, S seconds after the click
// came in: a screen entry as the player waits for it, its first picture included.
void trace_tap_answered(Uint64& pressed, Uint64 freq) {
    static const bool on = [] {
        const char* v = std::getenv("STARDOOR_TRACE_FIRST_FRAME");
        return v && std::strcmp(v, "1") == 0;
    }();
    if (!pressed) return;
    if (on)
        std::fprintf(stderr, "tap to picture %.4f\n",
                     static_cast<double>(SDL_GetPerformanceCounter() - pressed) / freq);
    pressed = 0;
}

// A page or a texture is megabytes. Left to itself the C library raises its mmap threshold
// past that size after the first such block is freed and from then on serves them from the
// heap, where a freed page stays resident behind whatever was allocated after it: memory then
// grows with the screens seen, not with the one shown. A fixed threshold keeps every large
// block mapped on its own and handed back when it is freed. (Only the window: the headless
// runner's own aim at a tap allocates megabytes per tap, and mapping each costs it more CPU
// than a script run can spare.)
void keep_large_blocks_returnable() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// Whether a window there would show on some display now.
bool on_a_display(const WindowPlace& p) {
    const SDL_Rect r{p.x, p.y, p.w, p.h};
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect bounds{}, common{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&r, &bounds, &common) &&
            common.w >= 64 && common.h >= 64)
            return true;
    }
    return false;
}

bool is_switch_key(const SDL_KeyboardEvent& k) {
    return k.keysym.sym == SDLK_F11 ||
           ((k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) &&
            (k.keysym.mod & KMOD_ALT));
}

}  // namespace

SdlPlatform::SdlPlatform(SdlOptions opt) : opt_(std::move(opt)) {
    keep_large_blocks_returnable();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!opt_.gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    libraries_ = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!libraries_->ok()) {
        std::fprintf(stderr, "stardoor: cannot start video: %s\n", SDL_GetError());
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = 960, h = 540;
    window_place_ = opt_.remembered.window;
    if (window_place_ && on_a_display(*window_place_)) {
        x = window_place_->x;
        y = window_place_->y;
        w = window_place_->w;
        h = window_place_->h;
    } else if (window_place_) {
        // The display it was on has gone: its size, in the middle of the first one.
        w = window_place_->w;
        h = window_place_->h;
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
            w = std::min(w, bounds.w);
            h = std::min(h, bounds.h);
        }
        window_place_.reset();
    }
    if (opt_.fullscreen) {
        // Made as large as the display and where it is: without a window manager (a kiosk, a
        // living-room box) nobody else would make it so, and a window manager that does keeps
        // it full screen anyway.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            x = bounds.x;
            y = bounds.y;
            w = bounds.w;
            h = bounds.h;
        }
        fullscreen_ = true;
    }
    window_ = SDL_CreateWindow("stardoor", x, y, w, h, flags);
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
    follow_output();
    audio_ = std::make_unique<SdlAudio>(opt_.data_dir / "sounds", *this);
}

SdlPlatform::~SdlPlatform() {
    if (window_) save_settings();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlPlatform::follow_output() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // What the game loads next follows the new size; art already loaded keeps its own.
    viewport_.resize(engine::Viewport::of_window(ow, oh, ww, wh));
}

void SdlPlatform::set_fullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        note_window_place();
        // As at start: a bare X server has nobody to make the window as large as the display.
        const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        SDL_Rect bounds{};
        SDL_SetWindowBordered(window_, SDL_FALSE);
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        const WindowPlace p = window_place_.value_or(WindowPlace{SDL_WINDOWPOS_CENTERED,
                                                                 SDL_WINDOWPOS_CENTERED, 960, 540});
        SDL_SetWindowSize(window_, p.w, p.h);
        SDL_SetWindowPosition(window_, p.x, p.y);
    }
    fullscreen_ = on;
    switched_ = true;
    follow_output();
    viewport_.invalidate();
}

void SdlPlatform::note_window_place() {
    if (fullscreen_ || (SDL_GetWindowFlags(window_) &
                        (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
        return;
    WindowPlace p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.w, &p.h);
    // Kept as the frame's place, which is what a window manager places on the next start:
    // the inside's would creep down by the title bar at every run.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        p.x -= left;
        p.y -= top;
    }
    if (p.w >= kMinWindowW && p.h >= kMinWindowH) window_place_ = p;
}

void SdlPlatform::save_settings() {
    note_window_place();
    WindowSettings now;
    now.fullscreen = switched_ ? fullscreen_ : opt_.remembered.fullscreen;
    now.window = window_place_;
    if (opt_.settings_dir.empty() || now == opt_.remembered) return;
    if (!write_window_settings(opt_.settings_dir, now))
        std::fprintf(stderr, "stardoor: cannot keep the window's settings in %s\n",
                     opt_.settings_dir.c_str());
}

void SdlPlatform::open_url(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void SdlPlatform::handle_tap(engine::Session& s, double wx, double wy) {
    if (auto p = viewport_.to_stage({wx, wy})) s.app().pointer().press(p->x, p->y);
}

void SdlPlatform::handle_move(engine::Session& s, double wx, double wy) {
    if (!s.app().pointer().down()) return;
    if (auto p = viewport_.to_stage({wx, wy}))
        s.app().pointer().move(p->x, p->y);
    else
        s.app().pointer().release();
}

int SdlPlatform::run(const engine::SessionFactory& factory) {
    if (!ok()) return 1;
    auto session = factory(*this);
    engine::Renderer renderer(renderer_, opt_.data_dir / "fonts", *this);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double next = 0;  // seconds after `last` when the next frame is due
    bool traced_first = false, traced_ready = false;  // measurement hooks
    Uint64 pressed = 0;
    auto present = [&] {
        follow_output();
        renderer.render(session->app().stage(), viewport_);
        SDL_RenderPresent(renderer_);
        trace_once(traced_first, "first frame");
        trace_tap_answered(pressed, freq);
        viewport_.presented(engine::display_revision());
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
                    if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                        if (!pressed) pressed = SDL_GetPerformanceCounter();
                        handle_tap(*session, e.button.x, e.button.y);
                    }
                    break;
                case SDL_FINGERDOWN: {
                    int ww = 0, wh = 0;
                    SDL_GetWindowSize(window_, &ww, &wh);
                    handle_tap(*session, e.tfinger.x * ww, e.tfinger.y * wh);
                    break;
                }
                case SDL_MOUSEBUTTONUP:
                case SDL_FINGERUP:
                    session->app().pointer().release();
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which != SDL_TOUCH_MOUSEID)
                        handle_move(*session, e.motion.x, e.motion.y);
                    break;
                case SDL_FINGERMOTION: {
                    int ww = 0, wh = 0;
                    SDL_GetWindowSize(window_, &ww, &wh);
                    handle_move(*session, e.tfinger.x * ww, e.tfinger.y * wh);
                    break;
                }
                case SDL_KEYDOWN:
                    // On ARM every key is the device's back key, as ever.
                    if (opt_.cpu != "ARM" && is_switch_key(e.key)) {
                        if (!e.key.repeat) set_fullscreen(!fullscreen_);
                        break;
                    }
                    if (app_event_ && !e.key.repeat) app_event_(engine::AppEvent::Key);
                    // The game decides what a key means (on a phone it has quit by now).
                    if (!quit_ && !e.key.repeat) session->app().key(key_of(e.key.keysym));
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
                            follow_output();
                            note_window_place();
                            break;
                        case SDL_WINDOWEVENT_MOVED:
                            note_window_place();
                            break;
                        case SDL_WINDOWEVENT_EXPOSED:
                            viewport_.invalidate();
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
        // Present only when something on the display or the output changed.
        follow_output();
        if (viewport_.needs_present(engine::display_revision())) present();
        if (session->ready()) trace_once(traced_ready, "ready");  // the title takes taps
    }
    session.reset();
    return 0;
}

}  // namespace backends
