#include "engine/art/art.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kCookedScale = 2.0;

struct ArtNode {
    bool is_text = false;
    std::string name, cls;
    double x = 0, y = 0, rotation = 0, sx = 1, sy = 1;
    bool tappable = true;
    std::vector<std::shared_ptr<ArtNode>> children;
    struct Frame {
        std::string label;
        std::shared_ptr<const Picture> image;
        std::vector<std::shared_ptr<ArtNode>> children;
    };
    std::vector<Frame> frames;
    // Text fields.
    double bx = 0, by = 0, bw = 0, bh = 0;
    TextStyle style;
    std::string text;
};

DecodedArt::~DecodedArt() {
    for (auto* s : pages) SDL_FreeSurface(s);
}

std::shared_ptr<DecodedArt> decode_art(const fs::path& manifest) {
    auto d = std::make_shared<DecodedArt>();
    d->source = manifest.string();
    std::ifstream in(manifest, std::ios::binary);
    if (!in) {
        d->error = "cannot read " + manifest.string();
        return d;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    d->manifest_text = buf.str();
    json m = json::parse(d->manifest_text, nullptr, false);
    if (m.is_discarded() || !m.contains("atlases")) {
        d->error = manifest.string() + ": not a cooked manifest";
        return d;
    }
    for (const auto& page : m["atlases"]) {
        const fs::path p = manifest.parent_path() / page.get<std::string>();
        SDL_Surface* raw = IMG_Load(p.c_str());
        if (!raw) {
            d->error = "cannot load " + p.string() + ": " + IMG_GetError();
            return d;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(raw);
        if (!rgba) {
            d->error = "cannot convert " + p.string();
            return d;
        }
        d->pages.push_back(rgba);
    }
    return d;
}

ArtLibrary::ArtLibrary(fs::path dir, SDL_Renderer* renderer, double texture_scale)
    : dir_(std::move(dir)), renderer_(renderer), texture_scale_(texture_scale) {}

namespace {

std::uint8_t hex2(const std::string& s, std::size_t i) {
    return static_cast<std::uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16));
}

// A 1-unit alpha map of a picture cut from a cooked page (2 pixels per unit).
void build_mask(Picture& pic, const SDL_Surface* page, int x, int y, int w, int h) {
    pic.mask_w = static_cast<int>(std::ceil(w / kCookedScale));
    pic.mask_h = static_cast<int>(std::ceil(h / kCookedScale));
    pic.alpha.assign(static_cast<std::size_t>(pic.mask_w) * pic.mask_h, 0);
    const auto* px = static_cast<const std::uint8_t*>(page->pixels);
    for (int my = 0; my < pic.mask_h; ++my) {
        for (int mx = 0; mx < pic.mask_w; ++mx) {
            int sum = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = x + mx * 2 + dx, sy = y + my * 2 + dy;
                    if (sx >= x + w || sy >= y + h) continue;
                    sum += px[static_cast<std::size_t>(sy) * page->pitch + sx * 4 + 3];
                    ++n;
                }
            pic.alpha[static_cast<std::size_t>(my) * pic.mask_w + mx] =
                static_cast<std::uint8_t>(n ? sum / n : 0);
        }
    }
}

struct Builder {
    const std::string& source;
    const std::vector<SDL_Surface*>& pages;
    const std::vector<std::shared_ptr<Texture>>& textures;
    double texture_scale;

    std::shared_ptr<ArtNode> node(const json& j) {
        auto n = std::make_shared<ArtNode>();
        n->name = j.value("name", "");
        if (j.value("type", "clip") == "text") {
            n->is_text = true;
            const auto& box = j.at("box");
            n->bx = box[0];
            n->by = box[1];
            n->bw = box[2];
            n->bh = box[3];
            n->style.font = j.value("font", "EB Garamond");
            n->style.size = j.value("size", 20.0);
            const std::string col = j.value("color", "#000000");
            if (col.size() == 7) {
                n->style.r = hex2(col, 1);
                n->style.g = hex2(col, 3);
                n->style.b = hex2(col, 5);
            }
            n->style.bold = j.value("bold", false);
            n->style.italic = j.value("italic", false);
            const std::string al = j.value("align", "left");
            n->style.align = al == "center"  ? TextStyle::Align::Center
                             : al == "right" ? TextStyle::Align::Right
                                             : TextStyle::Align::Left;
            n->style.valign =
                j.value("valign", "top") == "middle" ? TextStyle::VAlign::Middle : TextStyle::VAlign::Top;
            n->text = j.value("text", "");
            return n;
        }
        n->cls = j.value("class", "");
        n->x = j.value("x", 0.0);
        n->y = j.value("y", 0.0);
        n->rotation = j.value("rotation", 0.0);
        n->sx = j.value("scaleX", 1.0);
        n->sy = j.value("scaleY", 1.0);
        n->tappable = j.value("tappable", true);
        if (j.contains("children"))
            for (const auto& c : j["children"]) n->children.push_back(node(c));
        if (j.contains("frames")) {
            for (const auto& f : j["frames"]) {
                ArtNode::Frame fr;
                fr.label = f.value("label", "");
                if (f.contains("image") && !f["image"].is_null()) fr.image = picture(f["image"]);
                if (f.contains("children"))
                    for (const auto& c : f["children"]) fr.children.push_back(node(c));
                n->frames.push_back(std::move(fr));
            }
        }
        if (n->frames.empty()) n->frames.resize(1);
        return n;
    }

    std::shared_ptr<const Picture> picture(const json& im) {
        const int atlas = im.at("atlas");
        if (atlas < 0 || atlas >= static_cast<int>(pages.size()))
            art_error(source + ": picture on a missing atlas page");
        auto pic = std::make_shared<Picture>();
        const int x = im.at("x"), y = im.at("y"), w = im.at("w"), h = im.at("h");
        pic->ox = im.at("ox");
        pic->oy = im.at("oy");
        pic->w = w / kCookedScale;
        pic->h = h / kCookedScale;
        const double k = texture_scale / kCookedScale;
        pic->src_x = static_cast<int>(std::floor(x * k));
        pic->src_y = static_cast<int>(std::floor(y * k));
        pic->src_w = std::max(1, static_cast<int>(std::lround(w * k)));
        pic->src_h = std::max(1, static_cast<int>(std::lround(h * k)));
        pic->page = textures[atlas];
        build_mask(*pic, pages[atlas], x, y, w, h);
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

std::shared_ptr<ArtAsset> ArtLibrary::finish(const DecodedArt& d) {
    if (!d.error.empty()) return nullptr;
    json m = json::parse(d.manifest_text, nullptr, false);
    if (m.is_discarded()) return nullptr;
    std::vector<std::shared_ptr<Texture>> textures;
    for (auto* page : d.pages) {
        SDL_Surface* use = page;
        SDL_Surface* scaled = nullptr;
        if (texture_scale_ != kCookedScale) {
            const double k = texture_scale_ / kCookedScale;
            scaled = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(std::lround(page->w * k))),
                                                    std::max(1, static_cast<int>(std::lround(page->h * k))), 32,
                                                    SDL_PIXELFORMAT_ABGR8888);
            SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
            SDL_SoftStretchLinear(page, nullptr, scaled, nullptr);
            use = scaled;
        }
        SDL_Texture* tex = renderer_ ? SDL_CreateTextureFromSurface(renderer_, use) : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        if (scaled) SDL_FreeSurface(scaled);
        textures.push_back(std::make_shared<Texture>(tex));
    }
    auto asset = std::make_shared<ArtAsset>();
    asset->source = d.source;
    Builder b{asset->source, d.pages, textures, texture_scale_};
    asset->root = b.node(m.at("root"));
    return asset;
}

ClipPtr ArtLibrary::instantiate(const ArtAsset& asset, const std::string& name) {
    auto clip = std::static_pointer_cast<Clip>(make(*asset.root, asset.source));
    clip->set_name(name);
    return clip;
}

std::shared_ptr<ArtAsset> ArtLibrary::load(const std::string& rel) {
    if (auto it = cache_.find(rel); it != cache_.end())
        if (auto a = it->second.lock()) return a;
    auto decoded = decode_art(dir_ / (rel + ".json"));
    auto asset = finish(*decoded);
    if (!asset) art_error(decoded->error.empty() ? rel + ": unreadable" : decoded->error);
    cache_[rel] = asset;
    return asset;
}

ClipPtr ArtLibrary::instance(const std::string& rel) {
    auto asset = load(rel);
    const auto slash = rel.find_last_of('/');
    auto clip = instantiate(*asset, slash == std::string::npos ? rel : rel.substr(slash + 1));
    clip->keep_alive(asset);
    return clip;
}

ClipPtr ArtLibrary::screen(const std::string& label) { return instance("screens/" + label); }
ClipPtr ArtLibrary::symbol(const std::string& cls) { return instance("symbols/" + cls); }

}  // namespace engine
