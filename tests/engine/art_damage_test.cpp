// Cooked art damaged on disk: every way a manifest, a page, the font list or a font can be
// broken is read within bounds and ends as one error naming the file, never an overflow, a
// throw, a hang or an abort.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/art/art.hpp"
#include "engine/display/renderer.hpp"
#include "engine/display/stage.hpp"
#include "support/files.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::read_file;
using test_support::write_file;

// A w x h opaque RGBA page written as PNG.
void write_png(const fs::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    // ASSERT_EQ needs a function that returns void, and a failure leaves this helper, not the test
    // that called it.
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
}

// The bitwise form of the CRC-32 that PNG chunks carry. Subtracting the low bit from 0 gives a
// mask of all ones or all zeros, so the polynomial is mixed in just when a 1 is shifted out.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// PNG stores its integers with the high byte first: 30000 is 0x7530 and is written as 00 00 75 30.
// The bytes are overwritten in place, so s must already reach at + 4.
void put_be32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// A page whose header, checksum and all, claims w x h pixels.
std::string claim_size(std::string png, std::uint32_t w, std::uint32_t h) {
    // After the 8-byte signature and a 4-byte length, the header chunk has its type at 12, width
    // at 16, height at 20 and checksum at 29. The checksum covers the type and 13 data bytes, 17
    // in all, so it must be computed after both sizes are in place. With it correct, the reader
    // has to refuse the size itself.
    put_be32(png, 16, w);
    put_be32(png, 20, h);
    put_be32(png, 29, crc32(png.substr(12, 17)));
    return png;
}

// Gives all the openings, then all the closings: "[", "]" and 3 make "[[[]]]".
std::string nested(const std::string& open, const std::string& close, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += open;
    for (int i = 0; i < n; ++i) s += close;
    return s;
}

// An 8x8 page with a small good manifest: a root picture covering it, a child clip with a 4x4
// picture inside it and a text field.
class ArtDamage : public ::testing::Test {
  public:
    void SetUp() override {
        // A read that waits for ever fails the run instead of holding it.
        ::alarm(60);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_FALSE(tmp.path().empty());
        make_good();
    }
    // Cancels the pending alarm, so that each test has its own 60 seconds.
    void TearDown() override { ::alarm(0); }

    // The folder is emptied first because a damage case may have left a FIFO or a directory under
    // one of these names. Opening a FIFO to write would wait for a reader, and a directory cannot
    // be written as a file.
    void make_good() {
        tmp.clear();
        write_png(page(), 8, 8);
        write_file(manifest(), good().dump());
    }
    // The picture of lever covers pixels 2 to 5 on both axes of the 8x8 page, which leaves room to
    // push it over an edge with one changed number. The lever also leaves out rotation, scale and
    // tappable, so the reader has to supply them.
    static json good() {
        return json::parse(R"({
          "source": "thing.svg", "scale": 2, "atlases": ["thing.0.png"],
          "root": {"type": "clip", "name": "", "class": "", "x": 0, "y": 0, "rotation": 0,
            "scaleX": 1, "scaleY": 1, "tappable": true,
            "children": [
              {"type": "text", "name": "caption", "box": [0, 0, 40, 10], "align": "center",
               "valign": "middle", "font": "", "size": 22, "color": "#3a2410",
               "bold": false, "italic": false, "text": "Hi"},
              {"type": "clip", "name": "lever", "class": "LEVER", "x": 1, "y": 1,
               "frames": [{"label": "up", "children": [],
                           "image": {"atlas": 0, "x": 2, "y": 2, "w": 4, "h": 4, "ox": 0, "oy": 0}}]}],
            "frames": [{"label": "", "children": [],
                        "image": {"atlas": 0, "x": 0, "y": 0, "w": 8, "h": 8, "ox": -2, "oy": -2}}]}
        })");
    }
    // Starts from a fresh good() and not from the file on disk, so changes made by separate calls
    // do not add up.
    void edit(const std::function<void(json&)>& change) {
        json m = good();
        change(m);
        write_file(manifest(), m.dump());
    }
    // Public, like edit, because the damage functions in the case table reach them through an
    // ArtDamage reference.
    fs::path manifest() const { return tmp.path() / "thing.json"; }
    fs::path page() const { return tmp.path() / "thing.0.png"; }

    test_support::TempDir tmp{"art-damage"};
};

// Relies on lever being the second child in good(), after the caption. The non-const operator[] of
// nlohmann creates what it does not find, so a changed layout would not be reported here; the two
// must change together.
json& lever_image(json& m) {
    return m["root"]["children"][1]["frames"][0]["image"];
}

TEST_F(ArtDamage, AGoodFileIsReadAtEachScale) {
    for (double scale : {2.0, 1.0, 0.5}) {
        make_good();
        const auto d = engine::decode_art(manifest(), scale, engine::files_on_disk());
        ASSERT_EQ(d->error, "") << scale;
        ASSERT_EQ(d->pages.size(), 1u);
        // Taken before finish, which empties d->pages.
        const int page_w = d->pages[0]->w, page_h = d->pages[0]->h;
        engine::ArtLibrary lib(tmp.path(), nullptr, scale);
        const auto asset = lib.finish(*d);
        ASSERT_TRUE(asset);
        // The pixels live on in the textures and masks only.
        EXPECT_TRUE(d->pages.empty()) << scale;
        const auto clip = engine::ArtLibrary::instantiate(*asset, "thing");
        EXPECT_EQ(clip->text("caption").text(), "Hi");
        const auto& pic = *clip->clip("lever").image();
        // The 4x4 cooked rectangle at (2, 2), on the page as shrunk to the scale.
        EXPECT_LE(pic.src_x + pic.src_w, page_w) << scale;
        EXPECT_LE(pic.src_y + pic.src_h, page_h) << scale;
        if (scale == 2) {
            // The art is cooked at 2, so at that scale the page is not shrunk and the rectangle
            // must come through unchanged.
            EXPECT_EQ((std::array{pic.src_x, pic.src_y, pic.src_w, pic.src_h}),
                      (std::array{2, 2, 4, 4}));
        }
        // The drawn size does not depend on the scale the page was read at: 4 cooked pixels at 2
        // to the unit are 2 units each time.
        EXPECT_DOUBLE_EQ(pic.w, 2);
        // The point lies inside the 2x2 picture and the page is opaque, so the mask must answer
        // 255 even after the page has been shrunk.
        EXPECT_EQ(pic.alpha_at(0.5, 0.5), 255);
    }
}

TEST_F(ArtDamage, EveryDamagedFileIsOneErrorNamingIt) {
    struct Case {
        const char* what;
        std::function<void(ArtDamage&)> damage;
        bool page;         // the error names the page, not the manifest
        const char* says;  // in the error
        // Comes last with a default so that rows can leave it out; the shrunk page sets it to 0.5.
        double scale = 2;
    };
    // Read once, before any damage, and captured by value in the rows that build a broken page
    // from good bytes.
    const std::string png = read_file(page());
    // Each row breaks one thing, and the message shows which check caught it. With x = 6 and a
    // width of 4 the picture ends at 10 on a page 8 wide. At scale 0.5 the page, cooked at 2, is
    // shrunk by 4 to 2x2, and that is the size the message must report.
    const Case cases[] = {
        // Pictures that lie off their page: the read would run past its pixels.
        {"a rectangle past the page's right edge",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m)["x"] = 6; }); }, false,
         "lies outside page 0 (thing.0.png, 8x8 pixels as read)"},
        {"a rectangle past the bottom",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m)["h"] = 40; }); }, false,
         "lies outside page 0"},
        {"a rectangle past the edge of a shrunk page",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m)["w"] = 7; }); }, false,
         "lies outside page 0 (thing.0.png, 2x2 pixels as read)", 0.5},
        {"a page replaced by a 1x1 picture", [](ArtDamage& t) { write_png(t.page(), 1, 1); }, false,
         "lies outside page 0 (thing.0.png, 1x1 pixels as read)"},
        {"a picture on a page the manifest lacks",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m)["atlas"] = 3; }); }, false,
         "a picture on page 3 of 1"},
        {"a negative width",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m)["w"] = -4; }); }, false,
         "\"w\" is not a whole number"},
        {"a coordinate beyond any int",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m)["x"] = 1e300; }); }, false,
         "\"x\" is not a whole number"},
        {"a picture without its corner",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m).erase("oy"); }); }, false,
         "without \"ox\" and \"oy\""},
        {"an image that is a number",
         [](ArtDamage& t) { t.edit([](json& m) { lever_image(m) = 5; }); }, false,
         "\"image\" is number"},
        // Nesting: the parser, the reader and the destructor all stay shallow.
        {"half a million brackets",
         [](ArtDamage& t) { write_file(t.manifest(), nested("[", "]", 500000)); }, false,
         "nested deeper than 160"},
        {"brackets inside text do not count",
         [](ArtDamage& t) {
             // A thousand brackets would pass the nesting limit of 160 if those inside text were
             // counted. The bad "x" is there to give an error from a later step, which proves that
             // the name was let through.
             t.edit([](json& m) {
                 m["root"]["name"] = std::string(1000, '[');
                 m["root"]["x"] = "a";
             });
         },
         false, "\"x\" is string, not a finite number"},
        {"children nested 40 deep",
         [](ArtDamage& t) {
             t.edit([](json& m) {
                 // Built from the inside out: each turn wraps the node in one more clip. A clip
                 // adds two JSON levels, its object and its list, so 40 of them stay below the 160
                 // brackets allowed and it is the limit of 16 nodes that must stop them.
                 json n = {{"type", "clip"}, {"name", "leaf"}};
                 for (int i = 0; i < 40; ++i)
                     n = {{"type", "clip"}, {"children", json::array({n})}};
                 m["root"]["children"].push_back(n);
             });
         },
         false, "nodes nested deeper than 16"},
        {"more nodes than any art",
         [](ArtDamage& t) {
             t.edit([](json& m) {
                 // Empty objects are enough, since frames count towards the limit whatever they
                 // hold: 70000 is above 65536.
                 m["root"]["frames"] = json::array();
                 for (int i = 0; i < 70000; ++i) m["root"]["frames"].push_back(json::object());
             });
         },
         false, "more than 65536 nodes and frames"},
        // Values of the wrong kind, which used to throw out of the reader.
        {"a name that is a number",
         [](ArtDamage& t) { t.edit([](json& m) { m["root"]["children"][1]["name"] = 7; }); }, false,
         "\"name\" is number, not text"},
        {"frames that are an object",
         [](ArtDamage& t) { t.edit([](json& m) { m["root"]["frames"] = json::object(); }); }, false,
         "\"frames\" is object, not a list"},
        {"a child that is text",
         [](ArtDamage& t) { t.edit([](json& m) { m["root"]["children"].push_back("x"); }); }, false,
         "a node is string, not an object"},
        {"a text box of words",
         [](ArtDamage& t) {
             // Four entries, the right number, so the check has to look at their kind as well.
             t.edit([](json& m) { m["root"]["children"][0]["box"] = {"a", "b", "c", "d"}; });
         },
         false, "\"box\" is not four numbers"},
        {"a colour that is no colour",
         [](ArtDamage& t) {
             // It has the right length and the leading #, so the digits themselves must be
             // checked.
             t.edit([](json& m) { m["root"]["children"][0]["color"] = "#zzzzzz"; });
         },
         false, "the colour \"#zzzzzz\" is not #RRGGBB"},
        {"a text size no font can take",
         [](ArtDamage& t) { t.edit([](json& m) { m["root"]["children"][0]["size"] = 1e9; }); },
         false, "a text size of"},
        {"a flag that is a number",
         [](ArtDamage& t) { t.edit([](json& m) { m["root"]["tappable"] = 1; }); }, false,
         "\"tappable\" is number, not true or false"},
        // The manifest as a whole.
        {"a manifest cut short",
         [](ArtDamage& t) { write_file(t.manifest(), good().dump().substr(0, 200)); }, false,
         "not JSON"},
        {"a manifest that is a list", [](ArtDamage& t) { write_file(t.manifest(), "[1, 2]"); },
         false, "not a cooked manifest"},
        {"pages that are a number", [](ArtDamage& t) { t.edit([](json& m) { m["atlases"] = 3; }); },
         false, "\"atlases\" is number, not a list"},
        {"a page named outside the folder",
         [](ArtDamage& t) { t.edit([](json& m) { m["atlases"] = {"/dev/zero"}; }); }, false,
         "not a file name beside the manifest"},
        {"a page named by the folder above",
         [](ArtDamage& t) { t.edit([](json& m) { m["atlases"] = {".."}; }); }, false,
         "not a file name beside the manifest"},
        {"more pages than any art",
         [](ArtDamage& t) {
             // One more than the limit of 16. Each entry names the good page, so nothing but the
             // count is wrong.
             t.edit(
                 [](json& m) { m["atlases"] = json(std::vector<std::string>(17, "thing.0.png")); });
         },
         false, "more than 16 pages"},
        {"a manifest that is a FIFO",
         [](ArtDamage& t) {
             // mkfifo fails if the name is taken, so the file goes first. Nothing writes to this
             // FIFO, and a plain blocking open for reading would wait until the alarm.
             fs::remove(t.manifest());
             ::mkfifo(t.manifest().c_str(), 0644);
         },
         false, "not a regular file"},
        {"a manifest that is a folder",
         [](ArtDamage& t) {
             fs::remove(t.manifest());
             fs::create_directory(t.manifest());
         },
         false, "a folder, not a file"},
        {"a manifest of 5 MiB", [](ArtDamage& t) { fs::resize_file(t.manifest(), 5u << 20); },
         false, "larger than 4194304 bytes"},
        // Pages.
        {"a page cut in half",
         [png](ArtDamage& t) { write_file(t.page(), png.substr(0, png.size() / 2)); }, true,
         "not a readable PNG"},
        {"a page with its header only",
         [png](ArtDamage& t) { write_file(t.page(), png.substr(0, 33)); }, true,
         "not a readable PNG (the file ends early)"},
        {"a page whose pixels fail their checksum",
         [png](ArtDamage& t) {
             // The copy is needed because a captured value is const in this lambda. The end chunk
             // takes the last 12 bytes and the checksum before it 4 more, so the 20th byte from
             // the end lies in the pixel data, and changing it makes the stored checksum wrong.
             std::string p = png;
             p[p.size() - 20] = static_cast<char>(p[p.size() - 20] ^ 0x55);
             write_file(t.page(), p);
         },
         true, "not a readable PNG"},
        {"a page claiming 30000x30000 pixels",
         [png](ArtDamage& t) { write_file(t.page(), claim_size(png, 30000, 30000)); }, true,
         "a page of 30000x30000 pixels (at most 2048x4096)"},
        {"a page claiming no pixels",
         [png](ArtDamage& t) { write_file(t.page(), claim_size(png, 0, 8)); }, true,
         "a page of 0x8 pixels"},
        {"a page that is text", [](ArtDamage& t) { write_file(t.page(), "hello"); }, true,
         "not a PNG"},
        {"an empty page", [](ArtDamage& t) { write_file(t.page(), ""); }, true, "not a PNG"},
        {"a page that is a FIFO",
         [](ArtDamage& t) {
             fs::remove(t.page());
             ::mkfifo(t.page().c_str(), 0644);
         },
         true, "not a regular file"},
        {"a page of 65 MiB", [](ArtDamage& t) { fs::resize_file(t.page(), 65u << 20); }, true,
         "larger than 67108864 bytes"},
        {"a missing page", [](ArtDamage& t) { fs::remove(t.page()); }, true,
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        // Damage stays on disk, so each case starts from new files.
        make_good();
        c.damage(*this);
        const auto d = engine::decode_art(manifest(), c.scale, engine::files_on_disk());
        const std::string file = (c.page ? page() : manifest()).string();
        // The path must stand at the very start of the message, followed by a colon.
        EXPECT_EQ(d->error.rfind(file + ": ", 0), 0u) << c.what << ": " << d->error;
        EXPECT_NE(d->error.find(c.says), std::string::npos) << c.what << ": " << d->error;
        // A failed read hands out no partly built tree, and it is kept apart from a missing
        // manifest, which is not an error at this level.
        EXPECT_FALSE(d->root) << c.what;
        EXPECT_FALSE(d->missing) << c.what;
    }
}

TEST_F(ArtDamage, AMissingManifestIsNothingAndDamagedArtStopsTheGameNamingTheFile) {
    engine::ArtLibrary lib(tmp.path(), nullptr, 2.0);
    // Nothing under the name: null for the caller to decide (a water holder stays empty).
    fs::remove(manifest());
    // Decoding reports the absence through missing and finish turns that into null. Asking the
    // library for the instance by name is stricter and ends the program.
    const auto none = engine::decode_art(manifest(), 2, engine::files_on_disk());
    EXPECT_TRUE(none->missing);
    EXPECT_FALSE(lib.finish(*none));
    // EXPECT_EXIT runs the call in a child process and matches the pattern against its stderr, so
    // the library and files here can still be used afterwards.
    EXPECT_EXIT(lib.instance("thing"), ::testing::ExitedWithCode(1),
                "stardoor: art error: .*thing.json: No such file");
    // Damage is never a null to ignore: the game's thread stops with exit code 1.
    make_good();
    edit([](json& m) { lever_image(m)["x"] = 6; });
    const auto damaged = engine::decode_art(manifest(), 2, engine::files_on_disk());
    EXPECT_EXIT(lib.finish(*damaged, false), ::testing::ExitedWithCode(1),
                "stardoor: art error: .*thing.json: a picture at 6,2 size 4x4 lies outside");
}

// The font list and the font files the renderer reads.
class FontDamage : public ArtDamage {
  protected:
    void SetUp() override {
        // Must come first: it starts the alarm and empties the folder in which the fonts are
        // placed next.
        ArtDamage::SetUp();
        fonts = tmp.path() / "fonts";
        fs::create_directory(fonts);
        // The cases spoil this copy, so the font among the assets is left as it is.
        fs::copy_file(fs::path(STARDOOR_ASSETS) / "fonts" / "EBGaramond12-Regular.otf",
                      fonts / "face.otf");
        write_file(fonts / "fonts.json",
                   R"({"default": "Face", "families": {"Face": {"regular": "face.otf"}}})");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 54, 32, SDL_PIXELFORMAT_ARGB8888);
        // Draws into the memory surface, so no window is needed. The surface must outlive the
        // renderer, which is why TearDown destroys the renderer first.
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(sdl);
    }
    void TearDown() override {
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        ArtDamage::TearDown();
    }
    // Draws a stage holding one line of text.
    void draw_text() {
        // A new renderer on each call, so that the font list and the face are read from disk again
        // after each damage.
        engine::Renderer renderer(sdl, fonts);
        engine::Stage stage;
        auto field = std::make_shared<engine::TextField>("t", 0, 0, 400, 60, engine::TextStyle{});
        field->set_text("Hello");
        stage.root().add_child(field);
        renderer.render(stage, 96, 54);
    }

    fs::path fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

TEST_F(FontDamage, ADamagedFontListOrFontStopsTheGameNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;  // given the fonts folder
        const char* says;                             // after "art error: "
    };
    // The size rows grow a file with resize_file, which pads it with zero bytes. They expect
    // "larger than" and not "not JSON" or "not a font", so the size has to be checked before the
    // content.
    const Case cases[] = {
        {"a font list that is a FIFO",
         [](const fs::path& d) {
             fs::remove(d / "fonts.json");
             ::mkfifo((d / "fonts.json").c_str(), 0644);
         },
         "fonts.json: not a regular file"},
        {"a font list cut short",
         [](const fs::path& d) { write_file(d / "fonts.json", R"({"families": {)"); },
         "fonts.json: not JSON"},
        {"a font list of 1 MiB",
         [](const fs::path& d) { fs::resize_file(d / "fonts.json", 1u << 20); },
         "fonts.json: larger than"},
        {"a face that is a number",
         [](const fs::path& d) {
             write_file(d / "fonts.json", R"({"families": {"Face": {"regular": 3}}})");
         },
         "fonts.json: a \"regular\" face that is not a file name"},
        {"a face outside the fonts folder",
         [](const fs::path& d) {
             // The name is refused for its form. Were it opened, reading would have no end.
             write_file(d / "fonts.json", R"({"families": {"Face": {"regular": "/dev/zero"}}})");
         },
         "fonts.json: a \"regular\" face that is not a file name"},
        {"a family that is a list",
         [](const fs::path& d) { write_file(d / "fonts.json", R"({"families": {"Face": []}})"); },
         "fonts.json: the family \"Face\" is not an object"},
        {"a default that is a number",
         [](const fs::path& d) {
             write_file(d / "fonts.json", R"({"default": 1, "families": {}})");
         },
         "fonts.json: \"default\" is not text"},
        {"a font file of noise",
         [](const fs::path& d) { write_file(d / "face.otf", std::string(5000, 'x')); },
         "face.otf: not a font"},
        {"a font file cut short", [](const fs::path& d) { fs::resize_file(d / "face.otf", 64); },
         "face.otf: not a font"},
        {"a font file that is a FIFO",
         [](const fs::path& d) {
             fs::remove(d / "face.otf");
             ::mkfifo((d / "face.otf").c_str(), 0644);
         },
         "face.otf: not a regular file"},
        {"a font file of 40 MiB",
         [](const fs::path& d) { fs::resize_file(d / "face.otf", 40u << 20); },
         "face.otf: larger than"},
    };
    draw_text();  // the fixture as it is draws
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are kept in memory before the damage, because make_good would clear the whole
        // folder, fonts included.
        const std::string list = read_file(fonts / "fonts.json");
        const std::string face = read_file(fonts / "face.otf");
        c.damage(fonts);
        // The damage is done in this process, but the drawing runs in the child, so its exit does
        // not end the loop. The text of says becomes part of a regular expression, in which a dot
        // matches any character.
        EXPECT_EXIT(draw_text(), ::testing::ExitedWithCode(1),
                    std::string("stardoor: art error: .*") + c.says);
        // Removed before they are written again, since a case may have left a FIFO there, and
        // writing to it would block.
        fs::remove(fonts / "fonts.json");
        fs::remove(fonts / "face.otf");
        write_file(fonts / "fonts.json", list);
        write_file(fonts / "face.otf", face);
    }
}

}  // namespace
