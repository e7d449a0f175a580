/*
 * Converts a page to straight RGBA, has libwebp encode it into memory, and only then writes the
 * result to disk under a temporary name that is renamed at the end. The small structs tie the C
 * resources to their scope, so a CookError thrown at any step still releases them.
 */
#include "webp_write.hpp"

#include "cook_error.hpp"
#include "png_write.hpp"

#include <webp/encode.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace artcook {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct Written {
    WebPMemoryWriter mem;
    Written() { WebPMemoryWriterInit(&mem); }
    ~Written() { WebPMemoryWriterClear(&mem); }
};

struct Picture {
    WebPPicture pic;
    Picture() { WebPPictureInit(&pic); }
    ~Picture() { WebPPictureFree(&pic); }
};

}  // namespace

void write_webp(const Image& page, const std::filesystem::path& path, int effort) {
    const std::size_t stride = static_cast<std::size_t>(page.w) * 4;
    std::vector<unsigned char> rgba(stride * static_cast<std::size_t>(page.h));
    for (int y = 0; y < page.h; ++y)
        straight_rgba(&page.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.w)],
                      page.w, &rgba[static_cast<std::size_t>(y) * stride]);

    WebPConfig config;
    if (!WebPConfigInit(&config)) throw CookError("libwebp: version mismatch");
    if (!WebPConfigLosslessPreset(&config, effort))
        throw CookError("libwebp: no effort " + std::to_string(effort));
    config.exact = 1;
    config.thread_level = 0;  // pages are written in parallel already
    Picture p;
    // Must be set before the import, which otherwise converts the pixels to YUV and loses colour.
    p.pic.use_argb = 1;
    p.pic.width = page.w;
    p.pic.height = page.h;
    if (!WebPPictureImportRGBA(&p.pic, rgba.data(), static_cast<int>(stride)))
        throw CookError("cannot write " + path.string() + ": libwebp: out of memory");
    Written out;
    p.pic.writer = WebPMemoryWrite;
    p.pic.custom_ptr = &out.mem;
    if (!WebPEncode(&config, &p.pic))
        throw CookError("cannot write " + path.string() + ": libwebp error " +
                        std::to_string(static_cast<int>(p.pic.error_code)));

    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        // The inner scope closes the file before the rename.
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(tmp.c_str(), "wb"));
        if (!file) throw CookError("cannot write " + tmp.string());
        // Buffered bytes may fail only when flushed, for instance on a full disk, and FileCloser
        // drops the result of fclose, so the flush is checked here.
        if (std::fwrite(out.mem.mem, 1, out.mem.size, file.get()) != out.mem.size ||
            std::fflush(file.get()) != 0)
            throw CookError("cannot write " + tmp.string());
    }
    // Reached only after a complete write, so a failed one leaves an existing page as it was.
    std::filesystem::rename(tmp, path);
}

}  // namespace artcook
