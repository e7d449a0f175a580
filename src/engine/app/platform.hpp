// The one narrow interface between the game and the machine it runs on. Its files arrive
// through make_local (FileSource), which a browser answers by fetching; what the store writes
// is handed to stored(), which a browser copies to the page's storage.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/files.hpp"
#include "engine/audio/audio.hpp"

struct SDL_Renderer;

namespace engine {

enum class AppEvent { Activate, Deactivate, Key };

class Platform : public FileSource {
  public:
    Platform() = default;
    virtual ~Platform() = default;
    // A platform owns its window, renderer and devices: there is one of each.
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Frames per second of the display loop (15, 30, 0.01 ...).
    virtual void set_frame_rate(double fps) = 0;
    virtual double frame_rate() const = 0;

    virtual Audio& audio() = 0;
    // "ARM", "x86_64", ...
    virtual std::string cpu_family() const = 0;
    virtual void open_url(const std::string& url) = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
    // Ends the app after the current event.
    virtual void quit() = 0;

    virtual void on_app_event(std::function<void(AppEvent)> handler) = 0;

    // Where the game's files are: cooked art, sounds, fonts, water animations.
    virtual const std::filesystem::path& data_dir() const = 0;
    // Where the store lives.
    virtual const std::filesystem::path& store_dir() const = 0;

    // The renderer that art textures are made for, and how many texture pixels per stage unit.
    virtual SDL_Renderer* renderer() = 0;
    virtual double texture_scale() const = 0;
    // A file of store_dir() was written or moved aside (its name is then gone): a platform whose
    // folder does not outlive the program (a browser page) keeps it where it does.
    virtual void stored(const std::filesystem::path& file) { (void)file; }
    // The files the app is likely to read next, the likeliest first, in place of what it said
    // before: a platform whose files arrive late (a browser page) fetches these first.
    virtual void read_soon(const std::vector<std::filesystem::path>& files) { (void)files; }
};

}  // namespace engine
