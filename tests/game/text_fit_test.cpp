// Every text the game puts into a field fits that field's box, laid out as the game lays it out.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/guide/hint_texts.hpp"
#include "game/interaction/messages.hpp"
#include "game/locations/final_chamber.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/saved_game.hpp"
#include "support/manifests.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::find;

const fs::path kAssets = STARDOOR_ASSETS;

// The part of a text field that decides its layout: the box's width and height, the font size and
// the face.
struct Field {
    double w = 0, h = 0, size = 0;
    bool bold = false, italic = false;
};

// Takes the named field from a cooked manifest. The box's elements 2 and 3 are its width and
// height. A missing field is recorded as a failure and gives a zero box, so the caller can go on
// without a null pointer.
Field field(const std::string& file, const std::string& name) {
    std::ifstream in(kAssets / "art" / (file + ".json"));
    const json m = json::parse(in);
    const json* t = find(m["root"], name);
    EXPECT_NE(t, nullptr) << file << ": " << name;
    if (!t) return {};
    return {(*t)["box"][2], (*t)["box"][3], (*t)["size"], (*t).value("bold", false),
            (*t).value("italic", false)};
}

// The laid-out size in stage units, at a stage drawn 1:1 (the tightest case: rounding of small
// fonts makes text relatively widest there).
std::pair<double, double> laid_out(const Field& f, const std::string& text) {
    // Bold is asked first, so a field marked both bold and italic is measured in the bold face.
    const char* face = f.bold     ? "EBGaramond12-Bold.otf"
                       : f.italic ? "EBGaramond12-Italic.otf"
                                  : "EBGaramond12-Regular.otf";
    // SDL_ttf takes whole point sizes, so a fractional size loses its fraction here.
    TTF_Font* font = TTF_OpenFont((kAssets / "fonts" / face).c_str(), static_cast<int>(f.size));
    EXPECT_NE(font, nullptr);
    // 1e9 is wider and taller than any box, so a text that could not be measured can't pass as
    // fitting.
    if (!font) return {1e9, 1e9};
    // The text is wrapped at the box's width, so one that is too long mostly shows as too much
    // height. The colour plays no part: only the surface's size is read.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{0, 0, 0, 255},
                                                    static_cast<Uint32>(f.w));
    // The size is copied out before the surface is freed. Both the surface and the font belong to
    // this function.
    std::pair<double, double> size{s ? s->w : 1e9, s ? s->h : 1e9};
    if (s) SDL_FreeSurface(s);
    TTF_CloseFont(font);
    return size;
}

// SDL_ttf is started once for the whole suite, before its first test, and closed after the last.
// laid_out() needs it running, so each test that measures text must use this fixture.
class TextFit : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { TTF_Init(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_F(TextFit, EveryMessageFitsTheMessagePanel) {
    const Field f = field("symbols/DIALOGUE_PANEL", "dialogue");
    for (const auto& m : game::kMessages) {
        const auto [w, h] = laid_out(f, std::string(m.text));
        EXPECT_LE(w, f.w) << m.id;
        EXPECT_LE(h, f.h) << m.id << " takes " << h << " of " << f.h;
    }
}

// Filled with the longest place, item and spot names, the exact tier led by the way there: no
// hint the game can make is longer.
TEST_F(TextFit, EveryHintFitsTheMessagePanelWithItsLongestNames) {
    // Length is counted in bytes, and a tie keeps the first row. The second argument picks the
    // column to compare, since the item table names it differently from the other two.
    const auto longest = [](const auto& rows, auto name) {
        std::string best;
        for (const auto& r : rows)
            if (std::string(name(r)).size() > best.size()) best = std::string(name(r));
        return best;
    };
    const std::string place = longest(game::kPlaceNames, [](const auto& r) { return r.name; });
    const std::string spot = longest(game::kSpotNames, [](const auto& r) { return r.name; });
    const std::string item = longest(game::kItems, [](const auto& r) { return r.display_name; });
    // Puts the names in for every placeholder, searching from the start again after each one. This
    // ends only because no name contains the placeholder it replaces. The first pair spells out
    // its type because the loop's element type is deduced from it alone.
    const auto fill = [&](std::string s) {
        for (const auto& [key, with] : {std::pair<std::string, std::string>{"{place}", place},
                                        {"{spot}", spot},
                                        {"{item}", item}})
            for (auto at = s.find(key); at != std::string::npos; at = s.find(key))
                s.replace(at, key.size(), with);
        return s;
    };
    const Field f = field("symbols/DIALOGUE_PANEL", "dialogue");
    for (const auto& h : game::kHintRows) {
        // The three tiers of one hint are measured separately, as each fills the panel by itself.
        for (const std::string& text : {fill(std::string(h.nudge)), fill(std::string(h.place)),
                                        fill(std::string(game::kGoFirst) + std::string(h.exact))}) {
            const auto [w, hgt] = laid_out(f, text);
            EXPECT_LE(w, f.w) << h.id << ": " << text;
            EXPECT_LE(hgt, f.h) << h.id << " takes " << hgt << " of " << f.h << ": " << text;
        }
    }
}

TEST_F(TextFit, EveryItemNameFitsTheBarAndThePickUpPanel) {
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"symbols/INVENTORY_BAR", "inventory_icon_label"},
        {"symbols/PICK_UP_PANEL", "pick_up_panel_label"}};
    // The same name is shown in two fields with their own box and font, so it has to fit both.
    for (const auto& [file, name] : fields) {
        const Field f = field(file, name);
        for (const auto& item : game::kItems) {
            const auto [w, h] = laid_out(f, std::string(item.display_name));
            EXPECT_LE(w, f.w) << file << ": " << item.display_name;
            EXPECT_LE(h, f.h) << file << ": " << item.display_name;
        }
    }
}

TEST_F(TextFit, EveryQuestionOfTheLionFitsItsPanel) {
    const Field f = field("screens/scene12", "dialogue");
    for (const auto& q : game::kLionQuestions) {
        const auto [w, h] = laid_out(f, std::string(q.text));
        EXPECT_LE(w, f.w) << q.state;
        EXPECT_LE(h, f.h) << q.state << " takes " << h << " of " << f.h;
    }
}

TEST_F(TextFit, ASavedNameTooLongToLoadIsTooLongForTheBar) {
    // The saved game refuses names longer than this: none of them could be shown whole.
    const Field f = field("symbols/INVENTORY_BAR", "inventory_icon_label");
    // Goes through the printable ASCII characters after the space, each repeated to one more than
    // the limit. The narrowest one is the hardest case. Too wide or too tall both count, because
    // wrapping turns excess width into more lines.
    for (char c = '!'; c <= '~'; ++c) {
        const auto [w, h] = laid_out(f, std::string(game::SavedGame::kMaxNameLength + 1, c));
        EXPECT_TRUE(w > f.w || h > f.h) << "a name of '" << c << "' fits";
    }
}

TEST_F(TextFit, TheContinueCaptionFitsItsButton) {
    const Field f = field("screens/main_screen", "lg_text");
    // The caption is spelled out here, so the test covers exactly these words.
    const auto [w, h] = laid_out(f, "CONTINUE GAME");
    EXPECT_LE(w, f.w);
    EXPECT_LE(h, f.h);
}

}  // namespace
