// Where the game's files may arrive after start (a browser fetches them over the network), the
// backend installs a gate that makes a file local before the engine reads it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

using FileGate = void (*)(const std::filesystem::path& path);

// The default gate does nothing: on a disk every file is already there.
void set_file_gate(FileGate gate);
// Returns once `path` can be read, or once it is known not to exist.
void make_local(const std::filesystem::path& path);

// Installed data can be damaged by a disk or an update: what the game reads from its data
// folder is capped per kind, far above anything the cooker writes, so no damaged file can make
// it allocate or read without bound.
namespace limits {
constexpr std::size_t kManifestBytes = 4u << 20;  // cooked manifests are under 30 KB
constexpr std::size_t kPageBytes = 64u << 20;     // a full page is at most 32 MB unpacked
constexpr std::size_t kFontListBytes = 64u << 10;
constexpr std::size_t kFontBytes = 32u << 20;
}  // namespace limits

enum class ReadResult { Ok, Missing, Refused };
// The whole of a regular file of at most `max_bytes`. A FIFO, a device or a folder is refused
// without waiting on it; Missing only when nothing is under the name. `error` names the file.
ReadResult read_data_file(const std::filesystem::path& path, std::size_t max_bytes,
                          std::string& bytes, std::string& error);

}  // namespace engine
