// Draws the display tree with an SDL renderer, letterboxed as the viewport places the stage.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/app/files.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text_field.hpp"
#include "engine/display/viewport.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Renderer {
  public:
    // fonts_dir holds the font files and fonts.json, which maps the families that the art
    // names to a file per face and says which family serves fields that name none. The font
    // files are made local through `files` before they are opened. A damaged font list or font
    // file stops the game with art_error naming it; a missing one leaves its text undrawn.
    Renderer(SDL_Renderer* r, std::filesystem::path fonts_dir,
             const FileSource& files = files_on_disk());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to black and draws the stage where the viewport places it.
    void render(const Stage& stage, const Viewport& viewport);
    // On an output of out_w x out_h pixels.
    void render(const Stage& stage, int out_w, int out_h) { render(stage, Viewport(out_w, out_h)); }

  private:
    struct TextCache {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        std::uint64_t version = 0;
        double px_scale = 0;
        bool used = false;
    };
    struct GlowCache {
        SDL_Texture* tex = nullptr;
        bool used = false;
    };

    void draw(const DisplayObject& obj, const Affine& parent, double alpha);
    void draw_text(const TextField& t, const Affine& m, double alpha);
    TTF_Font* font(const TextStyle& s, int px);

    SDL_Renderer* r_;
    std::filesystem::path fonts_dir_;
    const FileSource& files_;
    double scale_ = 1, off_x_ = 0, off_y_ = 0;
    // By serial, never by address: a new object can land where a freed one was.
    std::map<std::uint64_t, TextCache> texts_;
    std::map<std::uint64_t, GlowCache> glows_;
    std::map<std::tuple<std::string, bool, bool, int>, TTF_Font*> fonts_;
    // Each font file read once, whole; its fonts read from these bytes while they are open.
    std::map<std::string, std::shared_ptr<const std::string>> font_bytes_;
    struct Faces {
        std::string regular, bold, italic;
    };
    std::map<std::string, Faces> families_;
    std::string default_family_;
};

}  // namespace engine
