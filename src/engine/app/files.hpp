// Where the game's files may arrive after start (a browser fetches them over the network), a
// reader asks for a file to be made local before it reads it.
#pragma once

#include <filesystem>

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

}  // namespace engine
