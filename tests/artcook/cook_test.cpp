// The command line end to end: manifest shape, pages with straight alpha, errors, depfile.
#include "cook.hpp"
#include "support.hpp"

#include <gtest/gtest.h>
#include <png.h>
#include <webp/decode.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Gives each test a scratch folder and runs artcook as a separate process, so the tests judge it
// by exit status, stderr and the files it leaves.
class CookCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name and the process id keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("artcook_test_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, so the checks for
        // existing files see only this run's output.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs artcook with the fixture folders; returns its exit status, stderr in err_.
    int run(const std::string& args) {
        // The shell splits the line at blanks, which lets `args` carry several options in one
        // string.
        std::string cmd = std::string(ARTCOOK_EXE) + " --symbols " +
                          (artcook_test::kFixtures / "symbols").string() + " --fonts " +
                          ARTCOOK_FONTS + " --root " + artcook_test::kFixtures.string() + " " +
                          args + " 2>" + (dir_ / "stderr").string();
        // Waits for the command to end, so the stderr file is complete when it is read on the next
        // line.
        int status = std::system(cmd.c_str());
        err_ = read(dir_ / "stderr");
        // std::system returns a wait status, not the exit code itself. Anything but a normal exit
        // gives -1, which no test here expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that cannot be opened reads as ""; parsing that as JSON throws, which fails the test.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string fixture(const char* name) const {
        return (artcook_test::kFixtures / name).string();
    }

    fs::path dir_;
    std::string err_;
};

// Reads a PNG as 8-bit RGBA rows, as the game's loader will.
std::vector<unsigned char> read_rgba(const fs::path& path, int& w, int& h) {
    // libpng's simplified interface wants the struct zeroed and its version set before the first
    // call.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    std::vector<unsigned char> out;
    // On failure the result is empty and w and h keep their old values, so callers check for empty
    // before using the size.
    if (!png_image_begin_read_from_file(&img, path.c_str())) return out;
    // Asks libpng to convert whatever the file holds to four 8-bit channels. It must be set before
    // PNG_IMAGE_SIZE, which works out the buffer from the format.
    img.format = PNG_FORMAT_RGBA;
    out.resize(PNG_IMAGE_SIZE(img));
    // A row stride of 0 means tightly packed rows, so pixel (x, y) starts at byte (y * w + x) * 4,
    // as the tests below compute it.
    png_image_finish_read(&img, nullptr, out.data(), 0, nullptr);
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    return out;
}

TEST_F(CookCommand, WritesManifestAndPages) {
    ASSERT_EQ(run("--out " + dir_.string() + " --stamp " + (dir_ / "stamp").string() +
                  " --depfile " + (dir_ / "screen.d").string() + " " + fixture("screen.svg")),
              0)
        << err_;
    auto j = nlohmann::json::parse(read(dir_ / "screen.json"));
    EXPECT_EQ(j["source"], "screen.svg");
    EXPECT_EQ(j["scale"], 2);
    ASSERT_EQ(j["atlases"], nlohmann::json::array({"screen.0.png"}));
    const auto& root = j["root"];
    EXPECT_EQ(root["type"], "clip");
    EXPECT_EQ(root["name"], "");
    std::vector<std::string> kids;
    for (const auto& c : root["children"]) kids.push_back(c["name"]);
    // The order matters as well as the names: the checks below pick children by index, 0 for the
    // lamp up to 3 for the caption.
    EXPECT_EQ(kids, (std::vector<std::string>{"lamp", "gem", "hs_Window", "caption"}));

    const auto& gem = root["children"][1];
    EXPECT_EQ(gem["class"], "S01_GEM");
    EXPECT_EQ(gem["x"], 500);
    EXPECT_EQ(gem["rotation"], -12);
    EXPECT_EQ(gem["scaleX"], 1.5);
    EXPECT_EQ(gem["tappable"], true);
    const auto& image = gem["frames"][0]["image"];
    // Only the presence of these keys is checked, so the packer stays free to place the image
    // elsewhere on the page.
    for (const char* key : {"atlas", "x", "y", "w", "h", "ox", "oy"})
        EXPECT_TRUE(image.contains(key)) << key;
    EXPECT_EQ(root["children"][0]["frames"][1]["label"], "on");
    EXPECT_TRUE(root["children"][0]["frames"][0]["children"].empty());

    const auto& caption = root["children"][3];
    // Compares the whole object, so an extra or missing key fails just as a wrong value does; the
    // order of the keys does not matter.
    EXPECT_EQ(caption, nlohmann::json::parse(
                           R"~({"type": "text", "name": "caption", "box": [100, 460, 600, 60],
        "align": "center", "valign": "middle", "font": "EB Garamond", "size": 22, "color": "#ffd98a",
        "bold": false, "italic": false, "text": "Hello"})~"));

    // Pages hold straight alpha: the hotspot's magenta at 30 % stays full magenta.
    int w = 0, h = 0;
    auto rgba = read_rgba(dir_ / "screen.0.png", w, h);
    ASSERT_FALSE(rgba.empty());
    const auto& hs = root["children"][2]["frames"][0]["image"];
    // Samples ten pixels in from the hotspot's top left corner, away from its edge.
    const std::size_t at =
        (static_cast<std::size_t>(hs["y"].get<int>() + 10) * static_cast<std::size_t>(w) +
         static_cast<std::size_t>(hs["x"].get<int>() + 10)) *
        4;
    // With premultiplied pixels red and blue would be about 77 here instead of 255. The alpha is
    // 30 % of 255, or 76.5, hence 77 give or take 1.
    EXPECT_EQ(rgba[at + 0], 255);
    EXPECT_EQ(rgba[at + 1], 0);
    EXPECT_EQ(rgba[at + 2], 255);
    EXPECT_NEAR(rgba[at + 3], 77, 1);

    EXPECT_TRUE(fs::exists(dir_ / "stamp"));
    std::string dep = read(dir_ / "screen.d");
    // rfind from position 0 is a starts-with test: the depfile's rule must have the stamp as its
    // target.
    EXPECT_EQ(dep.rfind((dir_ / "stamp").string() + ":", 0), 0u) << dep;
    // The symbols' files must be listed beside the screen's own, or a build would not cook the
    // screen again after a symbol changed.
    for (const char* used : {"screen.svg", "LAMP.svg", "RED_GEM.svg", "BLUE_GEM.svg"})
        EXPECT_NE(dep.find(used), std::string::npos) << used;
}

// The browser's WebP pages decode to the very bytes of the PNG pages, at both sizes, colour
// under transparent pixels included (the hotspot's 30 % magenta, the lamp's soft edges).
TEST_F(CookCommand, WebpPagesHoldThePngPixels) {
    ASSERT_EQ(run("--out " + dir_.string() + " " + fixture("screen.svg")), 0) << err_;
    auto j = nlohmann::json::parse(read(dir_ / "screen.json"));
    ASSERT_EQ(j["atlases_webp"], nlohmann::json::array({"screen.0.webp"}));
    ASSERT_EQ(j["atlases_half_webp"], nlohmann::json::array({"screen.0.half.webp"}));
    for (const auto& [png, webp] : {std::pair{"screen.0.png", "screen.0.webp"},
                                    std::pair{"screen.0.half.png", "screen.0.half.webp"}}) {
        int w = 0, h = 0;
        const auto want = read_rgba(dir_ / png, w, h);
        ASSERT_FALSE(want.empty()) << png;
        const std::string bytes = read(dir_ / webp);
        int ww = 0, wh = 0;
        std::uint8_t* got = WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                           bytes.size(), &ww, &wh);
        ASSERT_NE(got, nullptr) << webp;
        EXPECT_EQ(std::pair(ww, wh), std::pair(w, h)) << webp;
        // The comparison runs over the PNG's byte count, so it is made only when the sizes agree;
        // a smaller WebP buffer would be read past its end.
        if (ww == w && wh == h) {
            EXPECT_EQ(std::memcmp(got, want.data(), want.size()), 0) << webp;
        }
        // The decoder allocated this buffer, so it goes back through the library's own function.
        WebPFree(got);
        EXPECT_LT(bytes.size(), read(dir_ / png).size()) << webp;
    }
}

// The middle size: three pixels for every four, averaged on premultiplied pixels, so a flat
// translucent area (the hotspot's 30 % magenta) keeps its colour and alpha.
TEST_F(CookCommand, MiddlePagesAreThreeQuartersOfTheFullOnes) {
    ASSERT_EQ(run("--out " + dir_.string() + " " + fixture("screen.svg")), 0) << err_;
    auto j = nlohmann::json::parse(read(dir_ / "screen.json"));
    ASSERT_EQ(j["atlases_mid_webp"], nlohmann::json::array({"screen.0.mid.webp"}));
    int w = 0, h = 0;
    // Read only for the full page's width and height, from which the middle size is worked out.
    ASSERT_FALSE(read_rgba(dir_ / "screen.0.png", w, h).empty());
    const std::string bytes = read(dir_ / "screen.0.mid.webp");
    int mw = 0, mh = 0;
    std::uint8_t* mid =
        WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &mw, &mh);
    ASSERT_NE(mid, nullptr);
    // Rounds three quarters up: a width of 10 gives 33 / 4 = 8, and a width of 8 gives 27 / 4 = 6.
    EXPECT_EQ(mw, (3 * w + 3) / 4);
    EXPECT_EQ(mh, (3 * h + 3) / 4);
    const auto& hs = j["root"]["children"][2]["frames"][0]["image"];
    // Maps a point 12 pixels inside the full-size hotspot to the middle page: from y = 20, (20 +
    // 12) * 3 / 4 is row 24. That far in, the averaging meets only the flat colour.
    const std::size_t at = (static_cast<std::size_t>((hs["y"].get<int>() + 12) * 3 / 4) *
                                static_cast<std::size_t>(mw) +
                            static_cast<std::size_t>((hs["x"].get<int>() + 12) * 3 / 4)) *
                           4;
    EXPECT_EQ(mid[at + 0], 255);
    EXPECT_EQ(mid[at + 1], 0);
    EXPECT_EQ(mid[at + 2], 255);
    EXPECT_NEAR(mid[at + 3], 77, 1);
    WebPFree(mid);
}

// Cooks the same screen into two folders that do not exist yet, so the output may depend neither
// on the folder's name nor on the moment it was made.
TEST_F(CookCommand, SameInputGivesSameBytes) {
    ASSERT_EQ(run("--out " + (dir_ / "a").string() + " " + fixture("screen.svg")), 0) << err_;
    ASSERT_EQ(run("--out " + (dir_ / "b").string() + " " + fixture("screen.svg")), 0) << err_;
    for (const char* f : {"screen.json", "screen.0.png", "screen.0.webp", "screen.0.mid.webp",
                          "screen.0.half.webp"})
        EXPECT_EQ(read(dir_ / "a" / f), read(dir_ / "b" / f)) << f;
}

TEST_F(CookCommand, ErrorsNameTheFileAndWriteNothing) {
    // The message must open with the file's path and name the instance at fault.
    EXPECT_EQ(run("--out " + dir_.string() + " --stamp " + (dir_ / "stamp").string() + " " +
                  fixture("broken_transform.svg")),
              1);
    EXPECT_EQ(
        err_.rfind(fixture("broken_transform.svg") + ": instance bad: malformed transform", 0), 0u)
        << err_;
    EXPECT_FALSE(fs::exists(dir_ / "broken_transform.json"));
    // A stamp left after a failure would let a build take the screen as done.
    EXPECT_FALSE(fs::exists(dir_ / "stamp"));

    EXPECT_EQ(run("--out " + dir_.string() + " " + (dir_ / "absent.svg").string()), 1);
    EXPECT_NE(err_.find("absent.svg: cannot read"), std::string::npos) << err_;
    EXPECT_EQ(run(fixture("screen.svg")), 1);  // no --out
    EXPECT_NE(err_.find("usage"), std::string::npos);
}

TEST_F(CookCommand, StalePagesAreRemoved) {
    // Page 1 in every format, as a cook that needed two pages would leave it; the screen now fills
    // only page 0.
    const char* stale[] = {"screen.1.png", "screen.1.half.png", "screen.1.webp",
                           "screen.1.mid.webp", "screen.1.half.webp"};
    for (const char* f : stale) std::ofstream(dir_ / f) << "old";
    ASSERT_EQ(run("--out " + dir_.string() + " " + fixture("screen.svg")), 0) << err_;
    EXPECT_TRUE(fs::exists(dir_ / "screen.0.png"));
    EXPECT_TRUE(fs::exists(dir_ / "screen.0.webp"));
    for (const char* f : stale) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
}

// Covers a path under the given root, one cut at its assets folder when no root is given, one
// under the working directory, and one that fits none of these and stays whole.
TEST(SourceName, IsRelativeToTheProject) {
    const fs::path cwd = fs::current_path();
    EXPECT_EQ(artcook::source_name("/x/proj/assets/art/screens/s1.svg", "/x/proj"),
              "assets/art/screens/s1.svg");
    EXPECT_EQ(artcook::source_name("/elsewhere/assets/art/symbols/A.svg", ""),
              "assets/art/symbols/A.svg");
    EXPECT_EQ(artcook::source_name(cwd / "sub" / "f.svg", ""), "sub/f.svg");
    EXPECT_EQ(artcook::source_name("/nowhere/f.svg", "/x/proj"), "/nowhere/f.svg");
}

}  // namespace
