/*
 * Finds the folder for saved games by trying base folders in order of preference. The environment
 * and user database come in as functions, so user_store_dir can be run against made-up ones.
 */
#include "user_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace stardoor {

UserEnvironment this_user() {
    return {[](const char* name) -> const char* { return std::getenv(name); },
            []() -> std::string {
                // getpwuid gives null for a user without an entry, and the home is then "".
                const passwd* pw = ::getpwuid(::getuid());
                return pw && pw->pw_dir ? pw->pw_dir : "";
            }};
}

std::optional<fs::path> user_store_dir(const UserEnvironment& user) {
    // A relative or empty value names no folder: it would follow the working directory.
    auto absolute = [](const char* v) { return v && *v && fs::path(v).is_absolute(); };
    std::vector<fs::path> bases;
    if (const char* x = user.env("XDG_DATA_HOME"); absolute(x)) bases.emplace_back(x);
    const char* h = user.env("HOME");
    // The user database is asked only when HOME is unset, empty or relative.
    const std::string home = absolute(h) ? std::string(h) : user.database_home();
    if (absolute(home.c_str())) bases.push_back(fs::path(home) / ".local/share");
    for (const fs::path& base : bases) {
        const fs::path dir = (base / "stardoor").lexically_normal();
        std::error_code ec;
        fs::create_directories(dir, ec);
        // The check decides, not the error from creating: a folder that already exists is fine,
        // and a base where none can be made passes to the next.
        if (fs::is_directory(dir, ec)) return dir;
    }
    return std::nullopt;
}

}  // namespace stardoor
