// A play script's start written as changes from a new game: each `given` line changes the saved
// game in the store folder, which starts as a new game's when the folder holds none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// `what` is screen, item, puzzle or inventory; `words` its arguments, checked against the
// game's tables. An error message when the change cannot be made or would leave a saved game
// the game could not continue.
std::optional<std::string> apply_given(const std::filesystem::path& store_dir,
                                       const std::string& what,
                                       const std::vector<std::string>& words);

}  // namespace game
