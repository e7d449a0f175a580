// Where the player's saved game lives when the command line names no folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace stardoor {

struct UserEnvironment {
    // An environment variable, or nullptr where it is not set.
    std::function<const char*(const char*)> env;
    // The home folder the user database gives this user ("" where it gives none).
    std::function<std::string()> database_home;
};

// This process's own environment and user database.
UserEnvironment this_user();

// $XDG_DATA_HOME/stardoor, else .local/share/stardoor in HOME, else in the user database's home:
// the first that is an absolute folder (made where it is missing). Nothing where none is usable,
// so that no save ever lands in whatever folder the game was started from.
std::optional<std::filesystem::path> user_store_dir(const UserEnvironment& user);

}  // namespace stardoor
