/*
 * Writes a page of premultiplied pixels as an RGBA PNG through libpng. write_png owns the file,
 * the libpng structs and the row buffer, while write_image does the encoding and converts one row
 * at a time with straight_rgba. A libpng error jumps back into write_image, which returns false,
 * and write_png then cleans up and throws with the saved message.
 */
#include "png_write.hpp"

#include "cook_error.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace artcook {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// Adding a / 2 rounds to nearest: alpha 128 with red 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0
// would divide by zero and alpha 255 changes nothing, so both copy the colour as it is. The shifts
// make the byte order R, G, B, A on any machine.
void straight_rgba(const std::uint32_t* src, int w, unsigned char* dst) {
    for (int x = 0; x < w; ++x) {
        const std::uint32_t p = src[x];
        const unsigned a = p >> 24;
        unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        if (a != 0 && a != 255) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        dst[4 * x + 0] = static_cast<unsigned char>(r);
        dst[4 * x + 1] = static_cast<unsigned char>(g);
        dst[4 * x + 2] = static_cast<unsigned char>(b);
        dst[4 * x + 3] = static_cast<unsigned char>(a);
    }
}

namespace {

// Carries the error text across the longjmp; one per thread, so pages written in parallel don't
// mix their messages.
thread_local std::string png_message;

// libpng requires that an error handler does not return, hence the jump to the setjmp in
// write_image.
void on_png_error(png_structp png, png_const_charp msg) {
    png_message = msg;
    png_longjmp(png, 1);
}
void on_png_warning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so this frame holds nothing that needs destroying.
bool write_image(png_structp png, png_infop info, std::FILE* file, const Image& page,
                 unsigned char* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // Measured on our art: unfiltered rows at level 3 come out as small as libpng's default
    // filtering, in a third of the time (flat fills and smooth gradients repeat well as
    // they are). The build cooks every screen, so this time counts.
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(page.w), static_cast<png_uint_32>(page.h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < page.h; ++y) {
        straight_rgba(&page.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(page.w)],
                      page.w, row);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

void write_png(const Image& page, const std::filesystem::path& path) {
    // Writing beside the target and renaming at the end means a failed write leaves an existing
    // page at path untouched. The inner block closes the file before the rename.
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    {
        std::unique_ptr<std::FILE, FileCloser> file(std::fopen(tmp.c_str(), "wb"));
        if (!file) throw CookError("cannot write " + tmp.string());
        png_structp png =
            png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        if (!info) {
            png_destroy_write_struct(&png, nullptr);
            throw CookError("libpng: out of memory");
        }
        std::vector<unsigned char> row(static_cast<std::size_t>(page.w) * 4);
        bool ok = write_image(png, info, file.get(), page, row.data());
        png_destroy_write_struct(&png, &info);
        if (!ok) throw CookError("cannot write " + path.string() + ": libpng: " + png_message);
        // FileCloser drops the result of fclose, so buffered bytes are forced out here, where a
        // full disk can still be reported.
        if (std::fflush(file.get()) != 0) throw CookError("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, path);
}

}  // namespace artcook
