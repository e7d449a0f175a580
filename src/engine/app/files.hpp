// Where the game's files may arrive after start (a browser fetches them over the network), the
// backend installs a gate that makes a file local before the engine reads it.
#pragma once

#include <filesystem>

namespace engine {

using FileGate = void (*)(const std::filesystem::path& path);

// The default gate does nothing: on a disk every file is already there.
void set_file_gate(FileGate gate);
// Returns once `path` can be read, or once it is known not to exist.
void make_local(const std::filesystem::path& path);

}  // namespace engine
