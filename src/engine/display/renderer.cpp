/*
 * Draws the stage by walking its tree from the root, passing the combined transform and alpha down
 * to each child. Glows and laid-out text become textures kept in maps under serial numbers; each
 * frame marks the ones it uses, and render drops the rest after the walk. Fonts are opened on
 * first use from a list read in the constructor, and stay open until the renderer is destroyed.
 * The SDL renderer handed in must outlive this object, whose destructor still frees textures made
 * with it.
 */
#include "engine/display/renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/app/files.hpp"
#include "engine/display/clip.hpp"

namespace engine {

namespace {

constexpr std::size_t kMostFamilies = 64;

// A face's file lies in the fonts folder, as the build puts it there.
bool plain_file_name(const std::string& s) {
    // Without a slash the name cannot lead into another folder, nor be an absolute path, which
    // would replace the fonts folder when the two are joined.
    return !s.empty() && s.find('/') == std::string::npos && s != "." && s != "..";
}

}  // namespace

Renderer::Renderer(SDL_Renderer* r, std::filesystem::path fonts_dir, const FileSource& files)
    : r_(r), fonts_dir_(std::move(fonts_dir)), files_(files) {
    if (!TTF_WasInit()) TTF_Init();
    const auto list = fonts_dir_ / "fonts.json";
    files_.make_local(list);
    std::string bytes, error;
    const ReadResult read = read_data_file(list, limits::kFontListBytes, bytes, error);
    // A missing list leaves no families, so font() returns null and text is skipped while pictures
    // still draw. A list that is there but cannot be used stops the program.
    if (read == ReadResult::Missing) {
        std::fprintf(stderr, "stardoor: %s is missing: no text\n", list.c_str());
        return;
    }
    if (read != ReadResult::Ok) art_error(error);
    // Exceptions are turned off here, so bad JSON comes back as a discarded value, tested below.
    const auto doc = nlohmann::json::parse(bytes, nullptr, false);
    const auto damaged = [&](const std::string& why) { art_error(list.string() + ": " + why); };
    if (doc.is_discarded()) damaged("not JSON");
    if (!doc.is_object() || !doc.contains("families") || !doc["families"].is_object())
        damaged("no \"families\"");
    if (doc["families"].size() > kMostFamilies)
        damaged("more than " + std::to_string(kMostFamilies) + " families");
    // An empty or_else makes the face required, as for "regular"; "bold" and "italic" fall back to
    // the regular file when absent. A face that is present but malformed is an error even where a
    // fallback exists.
    const auto face = [&](const nlohmann::json& faces, const char* key,
                          const std::string& or_else) {
        const auto it = faces.find(key);
        if (it == faces.end() && !or_else.empty()) return or_else;
        if (it == faces.end() || !it->is_string() || !plain_file_name(it->get<std::string>()))
            damaged(std::string("a \"") + key + "\" face that is not a file name");
        return it->get<std::string>();
    };
    // Checked first because value() throws when the key holds another type.
    if (doc.contains("default") && !doc["default"].is_string()) damaged("\"default\" is not text");
    default_family_ = doc.value("default", "");
    for (const auto& [family, faces] : doc["families"].items()) {
        if (!faces.is_object()) damaged("the family \"" + family + "\" is not an object");
        const std::string regular = face(faces, "regular", "");
        families_[family] = {regular, face(faces, "bold", regular), face(faces, "italic", regular)};
    }
}

// The fonts are closed in this body, before the members go, because they still read from the
// buffers in font_bytes_.
Renderer::~Renderer() {
    for (auto& [k, c] : texts_)
        if (c.tex) SDL_DestroyTexture(c.tex);
    for (auto& [k, c] : glows_)
        if (c.tex) SDL_DestroyTexture(c.tex);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* Renderer::font(const TextStyle& s, int px) {
    auto key = std::make_tuple(s.font, s.bold, s.italic, px);
    // A null entry counts as found, so a font that could not be had is not looked for, or
    // reported, again for the same style and size.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // A family the fonts do not have is drawn in the default one.
    auto it = families_.find(s.font);
    if (it == families_.end()) it = families_.find(default_family_);
    if (it == families_.end()) return fonts_[key] = nullptr;
    // Bold is tested first, so a style both bold and italic gets the bold face.
    const std::string& file = s.bold     ? it->second.bold
                              : s.italic ? it->second.italic
                                         : it->second.regular;
    // One copy of the file serves all its sizes. It must stay in memory as long as any of those
    // fonts is open, since SDL_RWFromConstMem reads it in place.
    auto& bytes = font_bytes_[file];
    if (!bytes) {
        const auto path = fonts_dir_ / file;
        files_.make_local(path);
        std::string data, error;
        const ReadResult read = read_data_file(path, limits::kFontBytes, data, error);
        if (read == ReadResult::Missing) {
            std::fprintf(stderr, "stardoor: cannot open font %s: %s\n", file.c_str(),
                         error.c_str());
            return fonts_[key] = nullptr;
        }
        if (read != ReadResult::Ok) art_error(error);
        bytes = std::make_shared<const std::string>(std::move(data));
    }
    TTF_Font* f =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, px);
    if (!f) art_error((fonts_dir_ / file).string() + ": not a font (" + TTF_GetError() + ")");
    fonts_[key] = f;
    return f;
}

namespace {

struct Placed {
    SDL_FRect dst;
    double angle;
};

// Where a local rectangle lands on the output, for SDL's "rotate about the top-left" copy.
Placed place(const Affine& screen, double ox, double oy, double w, double h) {
    const Point p = screen.apply({ox, oy});
    return {{static_cast<float>(p.x), static_cast<float>(p.y),
             static_cast<float>(w * screen.scale_x()), static_cast<float>(h * screen.scale_y())},
            screen.angle_deg()};
}

void copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, const Placed& pl, double alpha) {
    // A picture scaled to nothing has no area to draw.
    if (pl.dst.w == 0 || pl.dst.h == 0) return;
    // The alpha stays set on the texture, and a page is shared by many pictures, so it is set
    // again for each copy.
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    SDL_FRect dst = pl.dst;
    int flip = SDL_FLIP_NONE;
    if (dst.w < 0) {
        dst.w = -dst.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (dst.h < 0) {
        dst.h = -dst.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    if (pl.angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(r, tex, src, &dst);
    } else {
        // Turns about the corner that place() transformed; a null centre would turn about the
        // middle of the rectangle.
        const SDL_FPoint centre{0, 0};
        SDL_RenderCopyExF(r, tex, src, &dst, pl.angle, &centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

}  // namespace

void Renderer::render(const Stage& stage, const Viewport& viewport) {
    // Clears the whole output, so the area outside the stage box stays black once drawing is
    // clipped to that box.
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderClear(r_);
    // An output of nothing shows nothing (and a zero scale would lay text out at no size).
    if (viewport.scale() <= 0) return;
    // Must be set before draw(), as draw_text divides by it to find how far a field itself has
    // grown.
    scale_ = viewport.scale();
    off_x_ = viewport.offset_x();
    off_y_ = viewport.offset_y();
    const Viewport::PixelRect box = viewport.stage_pixels();
    const SDL_Rect clip{box.x, box.y, box.w, box.h};
    SDL_RenderSetClipRect(r_, &clip);
    // Marks are cleared before the walk and set during it; an entry still unmarked afterwards
    // belongs to something that was not drawn.
    for (auto& [k, c] : texts_) c.used = false;
    for (auto& [k, c] : glows_) c.used = false;
    // Stage units to output pixels: at scale 2 and offset 10, stage x 5 lands at 20.
    const Affine screen{scale_, 0, 0, scale_, off_x_, off_y_};
    draw(*stage.root_ptr(), screen, 1.0);
    // Taken off again so that later drawing with this SDL renderer is not confined to the stage.
    SDL_RenderSetClipRect(r_, nullptr);
    // Textures of objects no longer drawn are dropped, so memory follows the screen.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->second.used) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = glows_.begin(); it != glows_.end();) {
        if (!it->second.used) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = glows_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::draw(const DisplayObject& obj, const Affine& parent, double alpha) {
    if (!obj.visible()) return;
    // Alphas multiply down the tree: a half-clear child of a half-clear parent is drawn at 0.25.
    const double a = alpha * obj.alpha();
    const Affine m = parent * obj.local_transform();
    if (a <= 0.0) return;  // nothing of it or its children shows
    if (const auto* t = dynamic_cast<const TextField*>(&obj)) {
        draw_text(*t, m, a);
        return;
    }
    // Relies on an object that is not a text field being a clip; a new kind of display object
    // needs its own branch above.
    const auto& clip = static_cast<const Clip&>(obj);
    if (const GlowImage* g = clip.glow_image()) {
        // The pixels are uploaded once per serial. A changed glow arrives under a new serial, and
        // its old texture goes in the sweep after the walk.
        auto& gc = glows_[g->serial];
        if (!gc.tex) {
            gc.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, g->w,
                                       g->h);
            SDL_UpdateTexture(gc.tex, nullptr, g->rgba.data(), g->w * 4);
            SDL_SetTextureBlendMode(gc.tex, SDL_BLENDMODE_BLEND);
        }
        gc.used = true;
        copy(r_, gc.tex, nullptr, place(m, g->ox, g->oy, g->w, g->h), a);
    }
    // A page may hold no texture at the moment; the picture is then skipped, but its glow and
    // children are still drawn.
    if (const auto& img = clip.image(); img && img->page && img->page->get()) {
        const SDL_Rect src{img->src_x, img->src_y, img->src_w, img->src_h};
        copy(r_, img->page->get(), &src, place(m, img->ox, img->oy, img->w, img->h), a);
    }
    std::vector<DisplayObject*> kids;
    obj.collect_children(kids);
    // Children come after the clip's own glow and picture, and so lie above them.
    for (const auto* k : kids) draw(*k, m, a);
}

void Renderer::draw_text(const TextField& t, const Affine& m, double alpha) {
    if (t.text().empty()) return;
    // Laid out at the stage's scale and drawn transformed; text grown beyond its size is laid
    // out again at that size so it stays crisp.
    const double grown = std::max(std::fabs(m.scale_x()), std::fabs(m.scale_y())) / scale_;
    // Growth is rounded to eighths, so text that grows smoothly is not laid out anew each frame.
    // At stage scale 2 a field scaled 1.3 rounds to 1.25 and is laid out at 2.5. Shrunken text
    // keeps the stage scale.
    const double px_scale = scale_ * std::max(1.0, std::round(grown * 8) / 8);
    auto& c = texts_[t.serial()];
    c.used = true;
    if (!c.tex || c.version != t.version() || c.px_scale != px_scale) {
        if (c.tex) SDL_DestroyTexture(c.tex);
        // Cleared at once, because the returns below would otherwise leave a destroyed texture in
        // the entry.
        c.tex = nullptr;
        const TextStyle& s = t.style();
        TTF_Font* f = font(s, std::max(1, static_cast<int>(std::lround(s.size * px_scale))));
        if (!f) return;
        // The alignment belongs to the font, which fields of the same style and size share, so it
        // is set before each layout.
        TTF_SetFontWrappedAlign(f, s.align == TextStyle::Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : s.align == TextStyle::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                        : TTF_WRAPPED_ALIGN_LEFT);
        const SDL_Color col{s.r, s.g, s.b, 255};
        // The wrap width is at least 1, since SDL_ttf takes 0 to mean breaking only at newlines.
        SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(
            f, t.text().c_str(), col, static_cast<Uint32>(std::max(1.0, t.box_w() * px_scale)));
        if (!surf) return;
        c.tex = SDL_CreateTextureFromSurface(r_, surf);
        SDL_SetTextureBlendMode(c.tex, SDL_BLENDMODE_BLEND);
        c.w = surf->w;
        c.h = surf->h;
        SDL_FreeSurface(surf);
        c.version = t.version();
        c.px_scale = px_scale;
    }
    // Back from pixels to local units: 250 pixels laid out at 2.5 are 100 units, which in a
    // centred box of 160 start 30 in.
    const double w = c.w / px_scale, h = c.h / px_scale;
    const TextStyle& s = t.style();
    double x = t.box_x();
    if (s.align == TextStyle::Align::Center)
        x += (t.box_w() - w) / 2;
    else if (s.align == TextStyle::Align::Right)
        x += t.box_w() - w;
    double y = t.box_y();
    // Text taller than its box sticks out equally above and below: height 30 in a box of 20 starts
    // 5 above it.
    if (s.valign == TextStyle::VAlign::Middle) y += (t.box_h() - h) / 2;
    copy(r_, c.tex, nullptr, place(m, x, y, w, h), alpha);
}

}  // namespace engine
