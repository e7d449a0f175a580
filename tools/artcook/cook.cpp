/*
 * Turns an SVG text into a tree of frames plus atlas pages, and writes those pages in several
 * sizes and formats with a JSON manifest. Cooking runs in a fixed order: load the art, build the
 * tree and its render jobs, rasterise, merge equal pictures, pack them, copy the pixels, then give
 * the frames their rectangles. Job numbers tie it together: the same index names a job, its plan,
 * its image and its slot. Rendering and compression share one thread helper whose tasks each write
 * only their own result, which is why no locks are needed.
 */
#include "cook.hpp"

#include "cook_error.hpp"
#include "manifest.hpp"
#include "packer.hpp"
#include "png_write.hpp"
#include "tree_builder.hpp"
#include "webp_write.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <map>
#include <thread>

namespace artcook {
namespace {

// pugixml hands over its output in pieces, so each call appends.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

// The defs element is printed apart from its root, so the root's namespace declarations do not
// come with it and are rebuilt here as attributes. Each one starts with a space and can follow a
// tag name directly.
std::string namespace_attrs(const std::map<std::string, std::string>& ns) {
    std::string out;
    for (const auto& [prefix, uri] : ns) out += " xmlns:" + prefix + "=\"" + uri + "\"";
    return out;
}

// Goes depth first: each frame comes before the nodes inside it, and a node's own children come
// after all its frames.
template <class Fn>
void for_each_frame(Node& node, Fn&& fn) {
    for (Frame& f : node.frames) {
        fn(f);
        for (Node& c : f.children) for_each_frame(c, fn);
    }
    for (Node& c : node.children) for_each_frame(c, fn);
}

// The size is mixed in so that equal pixels in another shape, say 2x8 and 4x4, start from
// different values. The hash only narrows the search; cook_svg() compares the pixels themselves
// before sharing. The offsets ox and oy are left out, so equal pictures at different places can
// still meet.
std::uint64_t pixel_hash(const Image& img) {
    std::uint64_t h = 1469598103934665603ull ^
                      (static_cast<std::uint64_t>(img.w) << 32 | static_cast<std::uint32_t>(img.h));
    for (std::uint32_t p : img.px) h = (h ^ p) * 1099511628211ull;
    return h;
}

// Runs fn(0..n-1) on a few threads. Every index runs; the first failure in index order is
// rethrown, so errors do not depend on timing.
template <class Fn>
void parallel_for(std::size_t n, Fn&& fn) {
    std::vector<std::exception_ptr> errors(n);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to exactly one thread, so errors[i] has a single writer. The
        // catch is needed because an exception that leaves a thread's function ends the program.
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            try {
                fn(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency() may return 0, hence the floor of 1. The calling thread works too, so
    // a limit of 8 starts 7 more; with n = 0 none start and work() returns at once.
    const std::size_t threads =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 8, n});
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // All threads must be joined before the errors are read, and before the locals that work()
    // refers to go away.
    for (std::thread& t : pool) t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

// Big pictures without filters (a screen's background) are cut into bands of rows so that
// they render on several threads too; cairo computes each pixel the same way in any band.
constexpr int kBandRows = 128;
// The test is on width times height: 1920x1080 is 2073600 pixels and gets 9 bands, the last
// holding rows 1024 to 1079.
constexpr long kBandMinPixels = 512 * 1024;

std::vector<Image> render_all(const Rasterizer& raster, const std::vector<RenderJob>& jobs) {
    std::vector<RenderPlan> plans(jobs.size());
    parallel_for(jobs.size(), [&](std::size_t i) { plans[i] = raster.measure(jobs[i]); });

    struct Band {
        // Rows y0 up to but not including y1 of one job.
        std::size_t job;
        int y0, y1;
    };
    std::vector<Band> bands;
    std::vector<std::vector<std::uint32_t>> pixels(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const RenderPlan& p = plans[i];
        if (p.empty()) continue;
        // Every buffer gets its full size before rendering starts, so bands of one picture can
        // write to their own rows at the same time without the memory moving.
        pixels[i].assign(static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h), 0);
        // A filter such as a blur reads neighbouring pixels, so a filtered picture stays in one
        // piece. The cast comes before the product to widen it beyond int.
        const bool split = !jobs[i].uses_filter && static_cast<long>(p.w) * p.h >= kBandMinPixels;
        for (int y = 0; y < p.h; y += split ? kBandRows : p.h)
            bands.push_back({i, y, split ? std::min(p.h, y + kBandRows) : p.h});
    }
    parallel_for(bands.size(), [&](std::size_t b) {
        const Band& band = bands[b];
        const RenderPlan& p = plans[band.job];
        raster.render_rows(
            jobs[band.job], p, band.y0, band.y1,
            &pixels[band.job][static_cast<std::size_t>(band.y0) * static_cast<std::size_t>(p.w)]);
    });
    std::vector<Image> images(jobs.size());
    parallel_for(jobs.size(), [&](std::size_t i) {
        // An empty plan made no band and leaves a default Image, which cook_svg() skips as empty.
        if (!plans[i].empty()) images[i] = trim(pixels[i], plans[i]);
        // The swap releases the memory at once, where clear() would keep the capacity until the
        // end.
        std::vector<std::uint32_t>().swap(pixels[i]);
    });
    return images;
}

}  // namespace

Cooked cook_svg(const std::string& svg_text, SymbolLibrary& symbols) {
    LoadedFile file;
    load_art(file, svg_text, symbols);
    Cooked cooked;
    cooked.files = file.files;
    cooked.tree = build_tree(file.doc.document_element());

    StringWriter defs;
    file.doc.document_element().child("defs").print(defs, "", pugi::format_raw,
                                                    pugi::encoding_utf8);
    Rasterizer raster(defs.out, namespace_attrs(file.namespaces));
    std::vector<Image> images = render_all(raster, cooked.tree.jobs);

    // Identical pictures (a symbol placed twice, an unchanged frame) share atlas pixels.
    std::vector<int> slot(images.size(), -1);
    // slot maps an image to its place in unique, and unique maps back to the first image with
    // those pixels. If images 0 and 2 are equal, 1 is empty and 3 differs, slot becomes {0, -1, 0,
    // 1} and unique {0, 3}.
    std::vector<std::size_t> unique;
    std::map<std::uint64_t, std::vector<int>> by_hash;  // hash -> indices into unique
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& img = images[i];
        if (img.empty()) continue;
        std::vector<int>& candidates = by_hash[pixel_hash(img)];
        for (int u : candidates) {
            const Image& other = images[unique[static_cast<std::size_t>(u)]];
            if (other.w == img.w && other.h == img.h && other.px == img.px) slot[i] = u;
        }
        if (slot[i] < 0) {
            slot[i] = static_cast<int>(unique.size());
            candidates.push_back(slot[i]);
            unique.push_back(i);
        }
    }
    std::vector<PackSize> sizes;
    std::vector<std::string> what;
    // The sizes follow the order of unique, so packed.spots[u] belongs to unique[u].
    for (std::size_t i : unique) {
        sizes.push_back({images[i].w, images[i].h});
        what.push_back(cooked.tree.jobs[i].what);
    }
    PackResult packed = pack(sizes, what);

    for (const PackSize& p : packed.pages) {
        Image page;
        page.w = p.w;
        page.h = p.h;
        // Zero is fully transparent, so the gaps between pictures stay clear.
        page.px.assign(static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h), 0);
        cooked.pages.push_back(std::move(page));
    }
    for (std::size_t u = 0; u < unique.size(); ++u) {
        const Image& img = images[unique[u]];
        const PackSpot& spot = packed.spots[u];
        Image& page = cooked.pages[static_cast<std::size_t>(spot.page)];
        for (int y = 0; y < img.h; ++y)
            std::copy_n(
                &img.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(img.w)], img.w,
                &page.px[static_cast<std::size_t>(spot.y + y) * static_cast<std::size_t>(page.w) +
                         static_cast<std::size_t>(spot.x)]);
    }
    // Frames without a job or with an empty picture keep their image unset.
    for_each_frame(cooked.tree.root, [&](Frame& f) {
        if (f.job < 0 || slot[static_cast<std::size_t>(f.job)] < 0) return;
        const Image& img = images[static_cast<std::size_t>(f.job)];
        const PackSpot& spot =
            packed.spots[static_cast<std::size_t>(slot[static_cast<std::size_t>(f.job)])];
        // The offsets come from the frame's own image, not from the one whose pixels were packed:
        // two equal pictures share a spot but may be drawn at different places.
        f.image = AtlasRect{spot.page, spot.x, spot.y, img.w, img.h, img.ox, img.oy};
    });
    return cooked;
}

namespace {

// Half-size page for displays that show the stage at 1:1 or smaller: cairo's pixels are
// premultiplied, so a plain 2x2 average is the right filter.
Image half_page(const Image& page) {
    Image h;
    // Odd sizes round up, so a page 5 wide becomes 3 wide and keeps its last column.
    h.w = (page.w + 1) / 2;
    h.h = (page.h + 1) / 2;
    h.px.assign(static_cast<std::size_t>(h.w) * static_cast<std::size_t>(h.h), 0);
    for (int y = 0; y < h.h; ++y) {
        for (int x = 0; x < h.w; ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    // Inputs beyond the edge count as 0 while the divisor stays 4, so an odd last
                    // column fades: two values of 200 and two missing give (400 + 2) / 4 = 100.
                    if (sx >= page.w || sy >= page.h) continue;
                    const std::uint32_t v =
                        page.px[static_cast<std::size_t>(sy) * static_cast<std::size_t>(page.w) +
                                static_cast<std::size_t>(sx)];
                    for (int c = 0; c < 4; ++c) sum[c] += (v >> (8 * c)) & 0xFF;
                }
            std::uint32_t out = 0;
            // Adding 2 rounds to nearest, so a sum of 42 gives 11. The largest sum, 1020, gives
            // 255 and cannot spill into the next channel.
            for (int c = 0; c < 4; ++c) out |= ((sum[c] + 2) / 4) << (8 * c);
            h.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(h.w) +
                 static_cast<std::size_t>(x)] = out;
        }
    }
    return h;
}

// The middle size (three pixels for every four, 1.5 per stage unit) for the browser's phones held
// upright: each output pixel averages the input area it covers, weights 3:1, 2:2 and 1:3 along
// each axis, on premultiplied pixels. The packer's 2-pixel gaps keep neighbours apart.
Image middle_page(const Image& page) {
    static constexpr int kWeights[3][2] = {{3, 1}, {2, 2}, {1, 3}};  // of inputs 4k+o and 4k+o+1
    Image m;
    // Rounds three quarters up: 4 gives 3, and 5 gives 4.
    m.w = (page.w * 3 + 3) / 4;
    m.h = (page.h * 3 + 3) / 4;
    const auto at = [&](int x, int y) -> std::uint32_t {
        // Reads past the right or bottom edge give transparent pixels, since the last output pixel
        // may cover more than the page has.
        if (x >= page.w || y >= page.h) return 0;
        return page.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.w) +
                       static_cast<std::size_t>(x)];
    };
    m.px.assign(static_cast<std::size_t>(m.w) * static_cast<std::size_t>(m.h), 0);
    for (int y = 0; y < m.h; ++y) {
        const int y0 = y / 3 * 4 + y % 3;
        const int* wy = kWeights[y % 3];
        for (int x = 0; x < m.w; ++x) {
            // Finds the first of the two inputs. Output 4 is the second of its group of three, so
            // it starts at 1 * 4 + 1 = 5 and mixes inputs 5 and 6 at 2:2.
            const int x0 = x / 3 * 4 + x % 3;
            const int* wx = kWeights[x % 3];
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint32_t v = at(x0 + dx, y0 + dy);
                    const std::uint32_t w = static_cast<std::uint32_t>(wx[dx] * wy[dy]);
                    for (int c = 0; c < 4; ++c) sum[c] += ((v >> (8 * c)) & 0xFF) * w;
                }
            std::uint32_t out = 0;
            // The four weights add up to 16, 4 along each axis, so 8 is the rounding half and a
            // full 255 stays 255.
            for (int c = 0; c < 4; ++c) out |= ((sum[c] + 8) / 16) << (8 * c);
            m.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(m.w) +
                 static_cast<std::size_t>(x)] = out;
        }
    }
    return m;
}

}  // namespace

void write_cooked(const Cooked& cooked, const std::filesystem::path& out_dir,
                  const std::string& stem, const std::string& source) {
    std::filesystem::create_directories(out_dir);
    // Each page at full and half size, as PNG for the game on a disk and as lossless WebP (the
    // same pixels in about half the bytes) for the browser, which downloads them; the browser
    // also has a middle size.
    const auto names = [&](const char* suffix) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < cooked.pages.size(); ++i)
            out.push_back(stem + "." + std::to_string(i) + suffix);
        return out;
    };
    const auto atlases = names(".png"), halves = names(".half.png");
    const auto atlases_webp = names(".webp"), halves_webp = names(".half.webp");
    const auto middles_webp = names(".mid.webp");
    // Compression is the slowest step left, and pages compress independently; the WebP ones
    // are the slowest, so they start first.
    const std::size_t n = cooked.pages.size();
    // The job number holds both choices: with 3 pages, job 7 is kind 2 (the full PNG) of page 1.
    // Each job writes a file of its own. With no pages nothing runs, so the division by n is not
    // reached.
    parallel_for(5 * n, [&](std::size_t job) {
        const std::size_t i = job % n;
        const Image& page = cooked.pages[i];
        switch (job / n) {
            case 0:
                write_webp(page, out_dir / atlases_webp[i], kWebpEffort);
                break;
            case 1:
                write_webp(middle_page(page), out_dir / middles_webp[i], kWebpEffortMiddle);
                break;
            case 2:
                write_png(page, out_dir / atlases[i]);
                break;
            case 3:
                write_webp(half_page(page), out_dir / halves_webp[i], kWebpEffort);
                break;
            default:
                write_png(half_page(page), out_dir / halves[i]);
                break;
        }
    });
    // Clears pages left by an earlier, longer result: going from 4 pages to 2 removes 2 and 3,
    // then stops at 4, where no .png is found. The .png goes last because it marks that a page was
    // there, so a run cut short can be taken up again.
    for (std::size_t i = cooked.pages.size();; ++i) {
        const std::string n = stem + "." + std::to_string(i);
        for (const char* suffix : {".half.png", ".webp", ".mid.webp", ".half.webp"})
            std::filesystem::remove(out_dir / (n + suffix));
        if (!std::filesystem::remove(out_dir / (n + ".png"))) break;
    }
    std::filesystem::path json = out_dir / (stem + ".json");
    std::filesystem::path tmp = json;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        // The five lists share one order, so the same index names the same page in each size and
        // format.
        auto manifest = manifest_json(cooked.tree.root, source, atlases);
        manifest["atlases_half"] = halves;
        manifest["atlases_webp"] = atlases_webp;
        manifest["atlases_mid_webp"] = middles_webp;
        manifest["atlases_half_webp"] = halves_webp;
        out << manifest.dump(1) << '\n';
        if (!out) throw CookError("cannot write " + json.string());
    }
    // The manifest is renamed into place after its stream has closed, so a reader does not meet a
    // half-written one under the final name. When the write throws, the earlier manifest stays.
    std::filesystem::rename(tmp, json);
}

std::string source_name(const std::filesystem::path& file, const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    fs::path abs = fs::weakly_canonical(fs::absolute(file));
    // An empty result means the file lies outside dir, which shows as a relative path that is
    // empty or starts with "..". Both sides are made canonical first, so links and dots do not
    // hide a match.
    auto below = [&](const fs::path& dir) -> std::string {
        fs::path base = fs::weakly_canonical(fs::absolute(dir));
        fs::path rel = abs.lexically_relative(base);
        if (rel.empty() || *rel.begin() == "..") return "";
        return rel.generic_string();
    };
    if (!root.empty()) {
        if (std::string r = below(root); !r.empty()) return r;
    }
    if (std::string r = below(fs::current_path()); !r.empty()) return r;
    fs::path tail;
    bool found = false;
    for (const fs::path& part : abs) {
        // Starting afresh at each "assets" lets the last one win: /a/assets/b/assets/c.svg gives
        // assets/c.svg.
        if (part == "assets") {
            found = true;
            tail.clear();
        }
        if (found) tail /= part;
    }
    return found ? tail.generic_string() : file.generic_string();
}

}  // namespace artcook
