// A cooked picture: a rectangle of an atlas page plus its 1-unit alpha map for taps and glows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace engine {

// Owns one GPU or software texture; pages are shared by every picture cut from them.
class Texture {
  public:
    explicit Texture(SDL_Texture* t) : tex_(t) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    SDL_Texture* get() const { return tex_; }
    // Art whose textures come and go with its use keeps this object and swaps what it holds;
    // a picture with none draws nothing.
    void reset(SDL_Texture* t = nullptr);

  private:
    SDL_Texture* tex_;
};

struct Picture {
    std::shared_ptr<Texture> page;
    int src_x = 0, src_y = 0, src_w = 0, src_h = 0;  // texture pixels
    double ox = 0, oy = 0, w = 0, h = 0;             // local units
    // Alpha at one sample per stage unit, row-major, mask_w x mask_h, covering ox.. / oy..
    std::vector<std::uint8_t> alpha;
    int mask_w = 0, mask_h = 0;

    std::uint8_t alpha_at(double lx, double ly) const {
        // Range first, then the cast: a point under a tiny scale lies far beyond any int.
        const double dx = lx - ox, dy = ly - oy;
        if (!(dx >= 0 && dy >= 0 && dx < mask_w && dy < mask_h)) return 0;
        return alpha[static_cast<std::size_t>(dy) * mask_w + static_cast<std::size_t>(dx)];
    }
};

// A pixel takes a tap when its alpha is at least 1/8.
constexpr std::uint8_t kHitAlpha = 32;

}  // namespace engine
