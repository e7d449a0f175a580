// What a data folder must hold before the game can start from it.
#pragma once

#include <filesystem>
#include <vector>

namespace stardoor {

// The files of DATA that every start reads (each screen's manifest, the font list) and that are
// missing or are not regular files, relative to DATA, in the order the game would need them.
std::vector<std::filesystem::path> missing_game_files(const std::filesystem::path& data);

}  // namespace stardoor
