#include "engine/art/art.hpp"

#include "engine/app/files.hpp"
#include "engine/art/png_pages.hpp"

#include <SDL.h>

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

std::shared_ptr<DecodedArt> decode_art(const fs::path& manifest, double texture_scale,
                                       const FileSource& files) {
    auto d = std::make_shared<DecodedArt>();
    d->source = manifest.string();
    files.make_local(manifest);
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
    // A display at half the cooked density reads the half-size pages the cooker made.
    const bool half = texture_scale < kCookedScale && m.contains("atlases_half");
    const double scale_read = half ? kCookedScale / 2 : kCookedScale;
    for (const auto& page : m[half ? "atlases_half" : "atlases"]) {
        const fs::path p = manifest.parent_path() / page.get<std::string>();
        const int shrink = texture_scale < scale_read
                               ? static_cast<int>(std::lround(scale_read / texture_scale))
                               : 1;
        files.make_local(p);
        SDL_Surface* rgba = read_page(p, shrink, d->error);
        if (!rgba) return d;
        d->pages.push_back(rgba);
    }
    d->page_scale = std::min(texture_scale, kCookedScale);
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

std::uint8_t hex2(const std::string& s, std::size_t i) {
    return static_cast<std::uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16));
}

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

struct Builder {
    const std::string& source;
    const std::vector<SDL_Surface*>& pages;
    const std::vector<std::shared_ptr<Texture>>& textures;
    double page_scale;
    bool hit_masks;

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
            n->style.font = j.value("font", "");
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
            n->style.valign = j.value("valign", "top") == "middle" ? TextStyle::VAlign::Middle
                                                                   : TextStyle::VAlign::Top;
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
        // Manifest rectangles are in cooked pixels; the pages may have been shrunk since.
        const double k = page_scale / kCookedScale;
        const int px = static_cast<int>(std::floor(x * k)),
                  py = static_cast<int>(std::floor(y * k));
        const int pw = std::max(1, static_cast<int>(std::ceil((x + w) * k)) - px);
        const int ph = std::max(1, static_cast<int>(std::ceil((y + h) * k)) - py);
        pic->src_x = px;
        pic->src_y = py;
        pic->src_w = pw;
        pic->src_h = ph;
        pic->page = textures[atlas];
        if (hit_masks) build_mask(*pic, pages[atlas], page_scale, px, py, pw, ph);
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

std::shared_ptr<ArtAsset> ArtLibrary::finish(const DecodedArt& d, bool hit_masks) {
    if (!d.error.empty()) return nullptr;
    json m = json::parse(d.manifest_text, nullptr, false);
    if (m.is_discarded()) return nullptr;
    std::vector<std::shared_ptr<Texture>> textures;
    for (auto* page : d.pages) {
        SDL_Texture* tex = renderer_ ? SDL_CreateTextureFromSurface(renderer_, page) : nullptr;
        if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        textures.push_back(std::make_shared<Texture>(tex));
    }
    auto asset = std::make_shared<ArtAsset>();
    asset->source = d.source;
    Builder b{asset->source, d.pages, textures, d.page_scale, hit_masks};
    asset->root = b.node(m.at("root"));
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
    if (!asset) art_error(decoded->error.empty() ? rel + ": unreadable" : decoded->error);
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
