// Where the game's files may arrive after start (a browser fetches them over the network), a
// reader asks for a file to be made local before it reads it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

class FileSource {
  public:
    FileSource() = default;
    virtual ~FileSource() = default;
    // Returns once `path` can be read, or once it is known not to exist. On a disk every file is
    // already there. Called from the loader's worker threads too.
    virtual void make_local(const std::filesystem::path& path) const { (void)path; }
};

// The files of a disk, for readers that run without a platform (tools, benchmarks).
const FileSource& files_on_disk();

// Installed data can be damaged by a disk or an update: what the game reads from its data
// folder is capped per kind, far above anything the cooker writes, so no damaged file can make
// it allocate or read without bound.
namespace limits {
constexpr std::size_t kManifestBytes = 4u << 20;  // cooked manifests are under 30 KB
constexpr std::size_t kPageBytes = 64u << 20;     // a full page is at most 32 MB unpacked
constexpr std::size_t kFontListBytes = 64u << 10;
constexpr std::size_t kFontBytes = 32u << 20;
// A sound effect is decoded whole, so its cap is tight; the music streams from its file.
constexpr std::size_t kEffectBytes = 2u << 20;  // effects are under 40 KB
constexpr std::size_t kMusicBytes = 16u << 20;  // the music is under 1 MB
}  // namespace limits

enum class ReadResult { Ok, Missing, Refused };
// The whole of a regular file of at most `max_bytes`. A FIFO, a device or a folder is refused
// without waiting on it; Missing only when nothing is under the name. `error` names the file.
ReadResult read_data_file(const std::filesystem::path& path, std::size_t max_bytes,
                          std::string& bytes, std::string& error);

}  // namespace engine
