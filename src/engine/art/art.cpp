#include "engine/art/art.hpp"

#include "engine/app/files.hpp"
#include "engine/art/manifest.hpp"
#include "engine/art/png_pages.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

DecodedArt::~DecodedArt() {
    for (auto* s : pages) SDL_FreeSurface(s);
}

std::shared_ptr<DecodedArt> decode_art(const fs::path& manifest, double texture_scale,
                                       const FileSource& files, bool pixels) {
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
        d->shrink = shrink;
        for (const auto& page : manifest_pages(m, size->list)) {
            const fs::path p = manifest.parent_path() / page;
            files.make_local(p);
            d->page_files.push_back(p);
            if (!pixels) {
                int w = 0, h = 0;
                if (!read_page_size(p, shrink, w, h, d->error)) return d;
                sizes.push_back({page, w, h});
                d->page_sizes.push_back({w, h});
                continue;
            }
            SDL_Surface* rgba = read_page(p, shrink, d->error);
            if (!rgba) return d;
            d->pages.push_back(rgba);
            sizes.push_back({page, rgba->w, rgba->h});
            d->page_sizes.push_back({rgba->w, rgba->h});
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

// A 1-unit alpha map of a picture cut from a page of `scale` pixels per unit: each sample is the
// mean alpha of its step x step block, cut short at the picture's right and bottom edges.
void build_mask(Picture& pic, const SDL_Surface* page, double scale, int x, int y, int w, int h) {
    const int step = std::max(1, static_cast<int>(std::lround(scale)));
    pic.mask_w = (w + step - 1) / step;
    pic.mask_h = (h + step - 1) / step;
    pic.alpha.assign(static_cast<std::size_t>(pic.mask_w) * pic.mask_h, 0);
    const auto* px = static_cast<const std::uint8_t*>(page->pixels);
    const auto row = [&](int r) {
        return px + static_cast<std::size_t>(y + r) * page->pitch +
               static_cast<std::size_t>(x) * 4 + 3;
    };
    // One pixel a sample (the half-size pages the window reads): the map is the alpha itself.
    if (step == 1) {
        for (int my = 0; my < pic.mask_h; ++my) {
            const std::uint8_t* a = row(my);
            std::uint8_t* out = pic.alpha.data() + static_cast<std::size_t>(my) * pic.mask_w;
            for (int mx = 0; mx < pic.mask_w; ++mx) out[mx] = a[static_cast<std::size_t>(mx) * 4];
        }
        return;
    }
    // Row by row into one line of sums: the same sums and counts as block by block, read in
    // the order the page lies in memory. Whole blocks first, the cut-short one at the edge last.
    const int whole = w / step;
    std::vector<int> sums(static_cast<std::size_t>(pic.mask_w));
    for (int my = 0; my < pic.mask_h; ++my) {
        std::fill(sums.begin(), sums.end(), 0);
        const int rows = std::min(step, h - my * step);
        for (int dy = 0; dy < rows; ++dy) {
            const std::uint8_t* a = row(my * step + dy);
            if (step == 2) {
                for (int mx = 0; mx < whole; ++mx)
                    sums[static_cast<std::size_t>(mx)] += a[mx * 8] + a[mx * 8 + 4];
            } else {
                for (int mx = 0; mx < whole; ++mx) {
                    const std::uint8_t* b = a + static_cast<std::size_t>(mx) * step * 4;
                    int s = 0;
                    for (int k = 0; k < step; ++k) s += b[k * 4];
                    sums[static_cast<std::size_t>(mx)] += s;
                }
            }
            for (int sx = whole * step; sx < w; ++sx)
                sums[static_cast<std::size_t>(whole)] += a[sx * 4];
        }
        std::uint8_t* out = pic.alpha.data() + static_cast<std::size_t>(my) * pic.mask_w;
        for (int mx = 0; mx < pic.mask_w; ++mx) {
            const int n = rows * std::min(step, w - mx * step);
            out[mx] = static_cast<std::uint8_t>(sums[static_cast<std::size_t>(mx)] / n);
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
    asset->page_files = d.page_files;
    asset->page_sizes = d.page_sizes;
    asset->shrink = d.shrink;
    asset->page_scale = d.page_scale;
    Builder b;
    asset->root = b.node(*d.root);
    if (d.pages.empty()) {
        // Decoded without pixels: textures (and masks) made on first need.
        for (std::size_t i = 0; i < d.page_files.size(); ++i) {
            auto texture = std::make_shared<Texture>(nullptr);
            for (const auto& c : b.cuts)
                if (static_cast<std::size_t>(c.rect.atlas) == i) c.pic->page = texture;
            asset->textures.push_back(std::move(texture));
        }
        if (hit_masks)
            for (const auto& c : b.cuts)
                asset->pending_masks.push_back(
                    {c.pic, c.rect.atlas, c.rect.x, c.rect.y, c.rect.w, c.rect.h});
        return asset;
    }
    // A page's pixels and its texture's copy of them never both stay: the peak is one page.
    for (std::size_t i = 0; i < d.pages.size(); ++i) {
        SDL_Surface* page = d.pages[i];
        SDL_Texture* tex = renderer_ ? SDL_CreateTextureFromSurface(renderer_, page) : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        auto texture = std::make_shared<Texture>(tex);
        asset->textures.push_back(texture);
        for (const auto& c : b.cuts) {
            if (static_cast<std::size_t>(c.rect.atlas) != i) continue;
            c.pic->page = texture;
            if (hit_masks)
                build_mask(*c.pic, page, d.page_scale, c.rect.x, c.rect.y, c.rect.w, c.rect.h);
        }
        SDL_FreeSurface(page);
        d.pages[i] = nullptr;
    }
    d.pages.clear();
    return asset;
}

bool ArtLibrary::textures_take_pixels() {
    if (direct_ < 0) {
        // SDL's software renderer keeps a texture as a surface of its format: a page decoded
        // into it needs no copy of its own, and draws as a texture made from that copy would.
        SDL_RendererInfo info{};
        direct_ = 0;
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE))
            for (Uint32 i = 0; i < info.num_texture_formats; ++i)
                if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) direct_ = 1;
    }
    return direct_ == 1;
}

void ArtLibrary::make_textures(ArtAsset& asset) {
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < asset.textures.size() && i < asset.page_files.size(); ++i)
        if (!asset.textures[i]->get()) todo.push_back(i);
    if (todo.empty() || (!renderer_ && asset.pending_masks.empty())) return;
    const bool direct = textures_take_pixels();
    struct Page {
        SDL_Texture* tex = nullptr;
        SDL_Surface* pixels = nullptr;
        std::string error;
    };
    std::vector<Page> pages(todo.size());
    if (direct) {
        for (std::size_t k = 0; k < todo.size(); ++k) {
            const auto [w, h] = asset.page_sizes.at(todo[k]);
            pages[k].tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!pages[k].tex) art_error("out of texture memory for " + asset.source);
        }
    }
    // Each page is read on a thread of its own (the first on this one): an entry takes as
    // long as its largest page, not as all of them together.
    auto read = [&](std::size_t k) {
        const std::size_t i = todo[k];
        Page& pg = pages[k];
        PageTarget into;
        if (pg.tex)
            into = [&pg, want = asset.page_sizes[i]](int w, int h) -> SDL_Surface* {
                void* px = nullptr;
                int pitch = 0;
                if (w != want[0] || h != want[1] ||
                    SDL_LockTexture(pg.tex, nullptr, &px, &pitch) != 0)
                    return nullptr;
                return SDL_CreateRGBSurfaceWithFormatFrom(px, w, h, 32, pitch,
                                                          SDL_PIXELFORMAT_ABGR8888);
            };
        try {
            // Read again long after its manifest (a water shown anew, a menu opened again): the
            // browser may have let the file go since, and brings it back here.
            files_.make_local(asset.page_files[i]);
            pg.pixels = read_page(asset.page_files[i], asset.shrink, pg.error, into);
        } catch (const std::exception& e) {
            pg.error = asset.page_files[i].string() + ": " + e.what();
        }
    };
#if defined(__EMSCRIPTEN__)
    for (std::size_t k = 0; k < todo.size(); ++k) read(k);
#else
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < todo.size(); ++k) helpers.emplace_back(read, k);
    read(0);
    for (auto& t : helpers) t.join();
#endif
    for (auto& pg : pages)
        if (!pg.pixels) art_error(pg.error.empty() ? asset.source + ": unreadable" : pg.error);
    // The masks too, shared out over a few threads: each picture is its own.
    std::vector<const SDL_Surface*> by_atlas(asset.textures.size(), nullptr);
    for (std::size_t k = 0; k < todo.size(); ++k) by_atlas[todo[k]] = pages[k].pixels;
    auto masks = [&](std::size_t first, std::size_t every) {
        for (std::size_t m = first; m < asset.pending_masks.size(); m += every) {
            const auto& c = asset.pending_masks[m];
            const auto atlas = static_cast<std::size_t>(c.atlas);
            if (atlas < by_atlas.size() && by_atlas[atlas])
                build_mask(*c.pic, by_atlas[atlas], asset.page_scale, c.x, c.y, c.w, c.h);
        }
    };
#if defined(__EMSCRIPTEN__)
    masks(0, 1);
#else
    const std::size_t mask_threads = asset.pending_masks.size() > 8 ? 4 : 1;
    helpers.clear();
    for (std::size_t t = 1; t < mask_threads; ++t) helpers.emplace_back(masks, t, mask_threads);
    masks(0, mask_threads);
    for (auto& t : helpers) t.join();
#endif
    for (std::size_t k = 0; k < todo.size(); ++k) {
        const std::size_t i = todo[k];
        Page& pg = pages[k];
        SDL_Texture* tex = pg.tex;
        if (tex) {
            SDL_UnlockTexture(tex);
        } else if (renderer_) {
            tex = SDL_CreateTextureFromSurface(renderer_, pg.pixels);
        }
        SDL_FreeSurface(pg.pixels);
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        asset.textures[i]->reset(tex);
    }
    asset.pending_masks.clear();
}

void ArtLibrary::drop_textures(ArtAsset& asset) {
    for (auto& t : asset.textures) t->reset();
}

void ArtLibrary::let_go(const std::string& rel) {
    const std::string prefix = rel + "@";
    for (auto& [key, weak] : cache_)
        if (key.compare(0, prefix.size(), prefix) == 0)
            if (auto a = weak.lock()) drop_textures(*a);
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
        if (auto a = it->second.lock()) {
            make_textures(*a);  // let go of, and asked for again
            return a;
        }
    // The tree and the pages' sizes first; then each page straight into its texture.
    auto decoded = decode_art(dir_ / (rel + ".json"), scale, files_, false);
    auto asset = finish(*decoded);
    if (!asset) art_error(decoded->error);
    make_textures(*asset);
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
