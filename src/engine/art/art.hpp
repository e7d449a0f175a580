// Loads cooked art (manifests and atlas pages) and makes fresh clips from it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/files.hpp"
#include "engine/display/clip.hpp"
#include "engine/display/text_field.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct ArtNode;

// A cooked file, decoded and checked; safe to make on a worker thread.
struct DecodedArt {
    std::string source;  // the manifest's path, for messages
    std::shared_ptr<const ArtNode> root;
    std::vector<SDL_Surface*> pages;
    // Where the pages come from and how they are shrunk, so their textures can be made again.
    std::vector<std::filesystem::path> page_files;
    std::vector<std::array<int, 2>> page_sizes;  // pixels, as the pages' headers say
    int shrink = 1;
    double page_scale = 2;  // pixels per stage unit of `pages`
    // Non-empty, naming the file, when the art could not be read. Every way the data can be
    // damaged ends here, never in a throw.
    std::string error;
    bool missing = false;  // no manifest under the name at all
    DecodedArt() = default;
    ~DecodedArt();
    // It owns its pages: one copy frees them.
    DecodedArt(const DecodedArt&) = delete;
    DecodedArt& operator=(const DecodedArt&) = delete;
    DecodedArt(DecodedArt&&) noexcept = default;
};
// With texture_scale below the cooked scale the pages are shrunk here, on the worker, so the
// game's thread and its memory only ever hold what it draws. Each file is made local through
// `files` before it is read. Without `pixels` only the pages' headers are read: the art's
// textures are made when it is first shown (ArtLibrary::make_textures).
std::shared_ptr<DecodedArt> decode_art(const std::filesystem::path& manifest, double texture_scale,
                                       const FileSource& files, bool pixels = true);

// The definitions of one cooked file, with its textures; clips made from it share its pictures.
struct ArtAsset {
    std::string source;
    std::shared_ptr<ArtNode> root;
    // One per page, shared by the pictures cut from it; with the page files they can be dropped
    // while the art is off the stage and made again when it comes back.
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::filesystem::path> page_files;
    std::vector<std::array<int, 2>> page_sizes;
    int shrink = 1;
    double page_scale = 2;
    // Pictures whose hit masks are still to be taken from their page's pixels (the first time
    // the textures are made); the pictures belong to `root`.
    struct Cut {
        Picture* pic;
        int atlas, x, y, w, h;
    };
    std::vector<Cut> pending_masks;
};

class ArtLibrary {
  public:
    // `dir` holds screens/ and symbols/ as the cooker writes them; `texture_scale` is texture
    // pixels per stage unit (the cooked art has 2; a small window can take 1).
    ArtLibrary(std::filesystem::path dir, SDL_Renderer* renderer, double texture_scale,
               const FileSource& files = files_on_disk());
    // The scale may change while the game runs (a window made larger): art loaded from then on
    // follows it.
    ArtLibrary(std::filesystem::path dir, SDL_Renderer* renderer,
               std::function<double()> texture_scale, const FileSource& files = files_on_disk());

    ClipPtr screen(const std::string& label);
    ClipPtr symbol(const std::string& cls);
    // Any cooked file, by path relative to the art folder without ".json" ("water/lakeWater").
    ClipPtr instance(const std::string& rel);
    // Finishes a decoded file on the game's thread. Damaged art stops the game with art_error
    // naming the file; a manifest that is not there at all gives null. Art that never takes
    // taps can skip its hit masks. The decoded pages are freed as their textures are made.
    std::shared_ptr<ArtAsset> finish(DecodedArt& decoded, bool hit_masks = true);
    // For art that never takes taps (it has no hit masks to keep): its textures made from the
    // page files where it has none, and dropped again while nothing shows it. A page that can no
    // longer be read stops the game with art_error.
    void make_textures(ArtAsset& asset);
    static void drop_textures(ArtAsset& asset);
    // The textures of a file (by its `instance` name) go now, while clips of it may still be
    // held (the object a tap is running on): nothing of it is on the stage any more. Made
    // again if the file is asked for again.
    void let_go(const std::string& rel);
    static ClipPtr instantiate(const ArtAsset& asset, const std::string& name);

    const std::filesystem::path& dir() const { return dir_; }
    double texture_scale() const { return texture_scale_(); }
    const FileSource& files() const { return files_; }

  private:
    std::shared_ptr<ArtAsset> load(const std::string& rel);
    // Whether pages can be decoded straight into the renderer's textures.
    bool textures_take_pixels();

    std::filesystem::path dir_;
    SDL_Renderer* renderer_;
    std::function<double()> texture_scale_;
    const FileSource& files_;
    // Shared while any clip of a file lives, so a screen re-entered soon is not decoded again.
    std::map<std::string, std::weak_ptr<ArtAsset>> cache_;
    int direct_ = -1;  // textures_take_pixels(), once asked
};

}  // namespace engine
