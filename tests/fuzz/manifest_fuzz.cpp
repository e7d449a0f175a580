// The reading of cooked art: a manifest's text, or an atlas page's bytes (whatever starts as a
// PNG does). Either is refused with the reader's own error or read into a tree whose every
// picture lies on its page, nested no deeper than the reader allows.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/art/manifest.hpp"
#include "engine/art/png_pages.hpp"
#include "fuzz_check.hpp"

namespace {

// Pages as large as the reader takes: full ones at two pixels a unit, half ones at one.
constexpr int kPageW = static_cast<int>(engine::kMaxPageWidth);
constexpr int kPageH = static_cast<int>(engine::kMaxPageHeight);

void check_tree(const engine::ArtNode& n, const std::vector<engine::PageSize>& pages, int depth) {
    FUZZ_CHECK(depth <= engine::limits::kManifestNodeDepth, "nodes nested past the limit");
    for (const auto& c : n.children) check_tree(*c, pages, depth + 1);
    for (const auto& f : n.frames) {
        if (f.rect) {
            const auto& r = *f.rect;
            FUZZ_CHECK(r.atlas >= 0 && static_cast<std::size_t>(r.atlas) < pages.size(),
                       "a picture on no page");
            const auto& p = pages[static_cast<std::size_t>(r.atlas)];
            FUZZ_CHECK(r.x >= 0 && r.y >= 0 && r.w >= 0 && r.h >= 0 && r.x + r.w <= p.w &&
                           r.y + r.h <= p.h,
                       "a picture off its page");
        }
        for (const auto& c : f.children) check_tree(*c, pages, depth + 1);
    }
}

void read_manifest(const std::string& text) {
    try {
        const nlohmann::json m = engine::parse_manifest(text);
        for (const bool half : {false, true}) {
            std::vector<engine::PageSize> pages;
            const int w = half ? kPageW / 2 : kPageW, h = half ? kPageH / 2 : kPageH;
            for (const auto& name : engine::manifest_pages(m, half)) {
                FUZZ_CHECK(name.find('/') == std::string::npos && name != ".." && name != ".",
                           "a page named outside the manifest's folder");
                pages.push_back({name, w, h});
            }
            const double scale = half ? engine::kCookedScale / 2 : engine::kCookedScale;
            const auto root = engine::read_manifest_tree(m, pages, scale);
            FUZZ_CHECK(root, "a tree read as none without an error");
            check_tree(*root, pages, 0);
        }
    } catch (const engine::ManifestError& e) {
        FUZZ_CHECK(e.what()[0] != '\0', "an error without a message");
    }
}

// The page reader takes a file: one of this process's own, gone when it ends.
struct PageFile {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("stardoor-fuzz-page-" + std::to_string(::getpid()));
    ~PageFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

void read_page(const std::uint8_t* data, std::size_t size) {
    static const PageFile page_file;
    const auto& file = page_file.path;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (const int shrink : {1, 2}) {
        std::string error;
        SDL_Surface* page = engine::read_page(file, shrink, error);
        FUZZ_CHECK(page || !error.empty(), "a page refused without a message");
        if (!page) continue;
        FUZZ_CHECK(page->w > 0 && page->h > 0 &&
                       page->w <= static_cast<int>(engine::kMaxPageWidth) &&
                       page->h <= static_cast<int>(engine::kMaxPageHeight),
                   "a page past the largest size");
        SDL_FreeSurface(page);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const unsigned char kPng[4] = {0x89, 'P', 'N', 'G'};
    if (size >= 4 && (std::memcmp(data, kPng, 4) == 0 || std::memcmp(data, "RIFF", 4) == 0))
        read_page(data, size);
    else
        read_manifest(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
