#include "engine/art/art.hpp"

#include "engine/app/files.hpp"
#include "engine/art/manifest.hpp"
#include "engine/art/png_pages.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

DecodedArt::~DecodedArt() {
    for (auto* s : pages) SDL_FreeSurface(s);
}

std::shared_ptr<DecodedArt> decode_art(const fs::path& manifest, double texture_scale,
                                       const FileSource& files) {
    auto d = std::make_shared<DecodedArt>();
    d->source = manifest.string();
    // Everything that can be wrong with the files is caught here, on whichever thread decodes,
    // and becomes the one message the game's thread reports.
    try {
        files.make_local(manifest);
        std::string bytes;
        const ReadResult read = read_data_file(manifest, limits::kManifestBytes, bytes, d->error);
        if (read != ReadResult::Ok) {
            d->missing = read == ReadResult::Missing;
            return d;
        }
        const json m = parse_manifest(bytes);
        // The smallest pages the cooker made at or above the density wanted: half size, the
        // middle size where the manifest has it (the browser's do), else the full size.
        struct Size {
            const char* list;
            double scale;
        };
        static constexpr Size kSizes[] = {{"atlases_half", kCookedScale / 2},
                                          {"atlases_mid", kCookedScale * 3 / 4},
                                          {"atlases", kCookedScale}};
        const Size* size = &kSizes[2];
        for (const Size& s : kSizes)
            if (texture_scale <= s.scale && m.contains(s.list)) {
                size = &s;
                break;
            }
        // Shrunk by whole steps only where that stays at or above the density.
        const double scale_read = size->scale;
        const int shrink =
            texture_scale > 0 && texture_scale < scale_read
                ? std::max(1, static_cast<int>(std::floor(scale_read / texture_scale + 1e-9)))
                : 1;
        std::vector<PageSize> sizes;
        for (const auto& page : manifest_pages(m, size->list)) {
            const fs::path p = manifest.parent_path() / page;
            files.make_local(p);
            SDL_Surface* rgba = read_page(p, shrink, d->error);
            if (!rgba) return d;
            d->pages.push_back(rgba);
            sizes.push_back({page, rgba->w, rgba->h});
        }
        d->page_scale = scale_read / shrink;
        d->root = read_manifest_tree(m, sizes, d->page_scale);
    } catch (const std::exception& e) {
        d->error = manifest.string() + ": " + e.what();
    } catch (...) {
        d->error = manifest.string() + ": unreadable";
    }
    if (!d->error.empty()) d->root.reset();
    return d;
}

ArtLibrary::ArtLibrary(fs::path dir, SDL_Renderer* renderer, double texture_scale,
                       const FileSource& files)
    : ArtLibrary(
          std::move(dir), renderer, [texture_scale] { return texture_scale; }, files) {}

ArtLibrary::ArtLibrary(fs::path dir, SDL_Renderer* renderer, std::function<double()> texture_scale,
                       const FileSource& files)
    : dir_(std::move(dir)),
      renderer_(renderer),
      texture_scale_(std::move(texture_scale)),
      files_(files) {}

namespace {

// A 1-unit alpha map of a picture cut from a page of `scale` pixels per unit.
void build_mask(Picture& pic, const SDL_Surface* page, double scale, int x, int y, int w, int h) {
    const int step = std::max(1, static_cast<int>(std::lround(scale)));
    pic.mask_w = (w + step - 1) / step;
    pic.mask_h = (h + step - 1) / step;
    pic.alpha.assign(static_cast<std::size_t>(pic.mask_w) * pic.mask_h, 0);
    const auto* px = static_cast<const std::uint8_t*>(page->pixels);
    for (int my = 0; my < pic.mask_h; ++my) {
        for (int mx = 0; mx < pic.mask_w; ++mx) {
            int sum = 0, n = 0;
            for (int dy = 0; dy < step; ++dy)
                for (int dx = 0; dx < step; ++dx) {
                    const int sx = x + mx * step + dx, sy = y + my * step + dy;
                    if (sx >= x + w || sy >= y + h) continue;
                    sum += px[static_cast<std::size_t>(sy) * page->pitch + sx * 4 + 3];
                    ++n;
                }
            pic.alpha[static_cast<std::size_t>(my) * pic.mask_w + mx] =
                static_cast<std::uint8_t>(n ? sum / n : 0);
        }
    }
}

// The decoded tree again, with pictures. Their textures and masks come afterwards, a page at
// a time, so that each page can go as soon as they exist.
struct Builder {
    struct Cut {
        Picture* pic;
        PageRect rect;
    };
    std::vector<Cut> cuts;

    std::shared_ptr<ArtNode> node(const ArtNode& from) {
        auto n = std::make_shared<ArtNode>(from);
        for (auto& c : n->children) c = node(*c);
        for (auto& f : n->frames) {
            if (f.rect) f.image = picture(*f.rect);
            for (auto& c : f.children) c = node(*c);
        }
        return n;
    }

    std::shared_ptr<const Picture> picture(const PageRect& r) {
        auto pic = std::make_shared<Picture>();
        pic->ox = r.ox;
        pic->oy = r.oy;
        pic->w = r.w_units;
        pic->h = r.h_units;
        pic->src_x = r.x;
        pic->src_y = r.y;
        pic->src_w = r.w;
        pic->src_h = r.h;
        cuts.push_back({pic.get(), r});
        return pic;
    }
};

DisplayPtr make(const ArtNode& n, const std::string& source) {
    if (n.is_text) {
        auto t = std::make_shared<TextField>(n.name, n.bx, n.by, n.bw, n.bh, n.style);
        t->set_text(n.text);
        t->set_source(source);
        return t;
    }
    auto c = std::make_shared<Clip>(n.name);
    c->set_class_name(n.cls);
    c->set_source(source);
    c->set_pos(n.x, n.y);
    c->set_rotation(n.rotation);
    c->set_scale_x(n.sx);
    c->set_scale_y(n.sy);
    c->set_tappable(n.tappable);
    std::vector<Clip::Frame> frames;
    for (const auto& f : n.frames) {
        Clip::Frame fr{f.label, f.image, {}};
        for (const auto& k : f.children) fr.children.push_back(make(*k, source));
        frames.push_back(std::move(fr));
    }
    c->set_frames(std::move(frames));
    for (const auto& k : n.children) c->add_child(make(*k, source));
    return c;
}

}  // namespace

std::shared_ptr<ArtAsset> ArtLibrary::finish(DecodedArt& d, bool hit_masks) {
    if (d.missing) return nullptr;
    if (!d.error.empty() || !d.root)
        art_error(d.error.empty() ? d.source + ": unreadable" : d.error);
    auto asset = std::make_shared<ArtAsset>();
    asset->source = d.source;
    Builder b;
    asset->root = b.node(*d.root);
    // A page's pixels and its texture's copy of them never both stay: the peak is one page.
    for (std::size_t i = 0; i < d.pages.size(); ++i) {
        SDL_Surface* page = d.pages[i];
        SDL_Texture* tex = renderer_ ? SDL_CreateTextureFromSurface(renderer_, page) : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        auto texture = std::make_shared<Texture>(tex);
        for (const auto& c : b.cuts) {
            if (static_cast<std::size_t>(c.rect.atlas) != i) continue;
            c.pic->page = texture;
            if (hit_masks) build_mask(*c.pic, page, d.page_scale, c.rect.x, c.rect.y, c.rect.w, c.rect.h);
        }
        SDL_FreeSurface(page);
        d.pages[i] = nullptr;
    }
    d.pages.clear();
    return asset;
}

ClipPtr ArtLibrary::instantiate(const ArtAsset& asset, const std::string& name) {
    auto clip = std::static_pointer_cast<Clip>(make(*asset.root, asset.source));
    clip->set_name(name);
    return clip;
}

std::shared_ptr<ArtAsset> ArtLibrary::load(const std::string& rel) {
    const double scale = texture_scale_();
    const std::string key = rel + "@" + std::to_string(scale);
    if (auto it = cache_.find(key); it != cache_.end())
        if (auto a = it->second.lock()) return a;
    auto decoded = decode_art(dir_ / (rel + ".json"), scale, files_);
    auto asset = finish(*decoded);
    if (!asset) art_error(decoded->error);
    cache_[key] = asset;
    return asset;
}

ClipPtr ArtLibrary::instance(const std::string& rel) {
    auto asset = load(rel);
    const auto slash = rel.find_last_of('/');
    auto clip = instantiate(*asset, slash == std::string::npos ? rel : rel.substr(slash + 1));
    clip->keep_alive(asset);
    return clip;
}

ClipPtr ArtLibrary::screen(const std::string& label) {
    return instance("screens/" + label);
}
ClipPtr ArtLibrary::symbol(const std::string& cls) {
    return instance("symbols/" + cls);
}

}  // namespace engine
