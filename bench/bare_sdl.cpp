// The fair peer for the window measurements: a bare SDL2 program that shows one static
// picture at 960x540 with the software renderer and then, at 15 frames per second, presents
// only when something asks for it (never, on a static screen), sleeping on the event queue.
// With `--music FILE.ogg` it also opens the audio device as the game does and loops the file,
// so that it compares with the game's screens after the main menu, which all have music.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Same output as the game's hook, so the script reads both alike.
void trace_first_frame() {
    const char* on = std::getenv("STARDOOR_TRACE_FIRST_FRAME");
    const char* launch = std::getenv("STARDOOR_LAUNCH_NS");
    if (!on || std::strcmp(on, "1") != 0 || !launch) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const long double now = ts.tv_sec * 1e9L + ts.tv_nsec;
    std::fprintf(stderr, "first frame %.4f\n",
                 static_cast<double>((now - std::strtold(launch, nullptr)) / 1e9L));
}

void draw(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 20, 24, 40, 255);
    SDL_RenderClear(r);
    // A few bands and boxes: enough to be a picture, nothing the peer would not draw.
    for (int i = 0; i < 12; ++i) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(30 + i * 15), static_cast<Uint8>(60 + i * 8),
                               120, 255);
        SDL_Rect band{0, 300 + i * 20, 960, 20};
        SDL_RenderFillRect(r, &band);
    }
    SDL_SetRenderDrawColor(r, 230, 200, 90, 255);
    SDL_Rect door{400, 120, 160, 260};
    SDL_RenderFillRect(r, &door);
}

}  // namespace

int main(int argc, char** argv) {
    const char* music_file = argc == 3 && std::strcmp(argv[1], "--music") == 0 ? argv[2] : nullptr;
    if (argc != 1 && !music_file) {
        std::fprintf(stderr, "usage: bare_sdl [--music FILE.ogg]\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* w =
        SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 540, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    draw(r);
    SDL_RenderPresent(r);
    trace_first_frame();
    // The device as the game opens it (sdl_common/sdl_audio.cpp), the music looped for ever.
    Mix_Music* music = nullptr;
    if (music_file) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            std::fprintf(stderr, "bare_sdl: no audio: %s\n", SDL_GetError());
            return 1;
        }
        Mix_Init(MIX_INIT_OGG);
        Mix_AllocateChannels(16);
        music = Mix_LoadMUS(music_file);
        if (!music || Mix_PlayMusic(music, -1) != 0) {
            std::fprintf(stderr, "bare_sdl: cannot play %s: %s\n", music_file, Mix_GetError());
            return 1;
        }
    }

    const Uint32 frame_ms = 1000 / 15;
    Uint32 next = SDL_GetTicks() + frame_ms;
    bool dirty = false, running = true;
    while (running) {
        const Uint32 now = SDL_GetTicks();
        SDL_Event e;
        const int wait = next > now ? static_cast<int>(next - now) : 0;
        if (SDL_WaitEventTimeout(&e, wait)) {
            do {
                if (e.type == SDL_QUIT) running = false;
                if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                  e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    dirty = true;
            } while (SDL_PollEvent(&e));
        }
        if (SDL_GetTicks() >= next) {
            next += frame_ms;
            if (dirty) {
                draw(r);
                SDL_RenderPresent(r);
                dirty = false;
            }
        }
    }
    if (music) {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        Mix_CloseAudio();
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
