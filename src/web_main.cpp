// The browser build's entry points, called by the page's script (page.js): makes the game and
// hands it to the page's platform.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "backends/web/web_platform.hpp"
#include "game/game_session.hpp"

namespace {

std::unique_ptr<backends::WebPlatform> platform;

std::string answer;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int stardoor_start(const char* cpu, int css_w, int css_h,
                                        const char* store_host, const char* developer_id) {
    if (platform) return 1;
    backends::WebOptions opt;
    opt.cpu = cpu;
    opt.css_w = css_w;
    opt.css_h = css_h;
    platform = std::make_unique<backends::WebPlatform>(opt);
    if (!platform->ok()) return 0;
    game::GameSettings settings;
    if (*store_host) settings.store_host = store_host;
    if (*developer_id) settings.developer_id = developer_id;
    platform->start(game::session_factory(settings));
    return 1;
}

// Returns the frame rate the page schedules the next frame by; 0 once the game has quit.
EMSCRIPTEN_KEEPALIVE double stardoor_frame(double dt) {
    if (!platform) return 0;
    platform->frame(dt);
    return platform->quitted() ? 0 : platform->frame_rate();
}

EMSCRIPTEN_KEEPALIVE double stardoor_fps() {
    return platform ? platform->frame_rate() : 15;
}

EMSCRIPTEN_KEEPALIVE void stardoor_tap(double x, double y) {
    if (platform) platform->tap(x, y);
}

EMSCRIPTEN_KEEPALIVE void stardoor_press(double x, double y) {
    if (platform) platform->press(x, y);
}

// 1 while a press waits for the game to be ready.
EMSCRIPTEN_KEEPALIVE int stardoor_holding() {
    return platform && platform->holding() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void stardoor_move(double x, double y) {
    if (platform) platform->move(x, y);
}

EMSCRIPTEN_KEEPALIVE void stardoor_release() {
    if (platform) platform->release();
}

EMSCRIPTEN_KEEPALIVE void stardoor_key(const char* name, int shift) {
    if (platform) platform->key(name, shift != 0);
}

EMSCRIPTEN_KEEPALIVE void stardoor_resize(int w, int h) {
    if (platform) platform->resize(w, h);
}

// 0: the page is shown again, 1: the page went to the background.
EMSCRIPTEN_KEEPALIVE void stardoor_event(int e) {
    if (platform) platform->send(e ? engine::AppEvent::Deactivate : engine::AppEvent::Activate);
}

EMSCRIPTEN_KEEPALIVE const char* stardoor_expect(const char* line) {
    answer = platform ? platform->expect(line) : "the game has not started";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* stardoor_locate(const char* name) {
    answer.clear();
    if (auto p = platform ? platform->locate(name) : std::nullopt) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f %.2f", p->first, p->second);
        answer = buf;
    }
    return answer.c_str();
}

}  // extern "C"

int main() {
    return 0;  // the page starts the game once its file system is laid out
}
