/*
 * Builds the list of required files from the font list and the screen table, so a screen added to
 * kScreens is checked too.
 */
#include "game_files.hpp"

#include <string>
#include <system_error>

#include "game/shell/screens.hpp"

namespace fs = std::filesystem;

namespace stardoor {

std::vector<fs::path> missing_game_files(const fs::path& data) {
    std::vector<fs::path> wanted{fs::path("fonts") / "fonts.json"};
    for (const auto& s : game::kScreens)
        wanted.push_back(fs::path("art") / "screens" / (std::string(s.label) + ".json"));
    std::vector<fs::path> missing;
    for (const fs::path& f : wanted) {
        std::error_code ec;
        // With an error code, a path that cannot be examined counts as missing instead of
        // throwing.
        if (!fs::is_regular_file(data / f, ec)) missing.push_back(f);
    }
    return missing;
}

}  // namespace stardoor
