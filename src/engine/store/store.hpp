// A named persistent key-value store: one JSON file per store, written atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using TextList = std::vector<std::string>;
using ListMap = std::map<std::string, TextList>;

// Lists and maps are held by pointer so a caller can share them with the store: a change made
// through the caller's pointer is seen through the store at once, and on disk at the next flush.
using StoreValue = std::variant<std::string, std::shared_ptr<TextList>, std::shared_ptr<ListMap>>;

// Told of each file of the store's folder that a store wrote or moved aside (the old name is
// then gone), for platforms whose folder does not outlive the program.
using StoreChanged = std::function<void(const std::filesystem::path& file)>;

class Store {
  public:
    // Far above any real store (a saved game is about 2 KB).
    static constexpr std::uintmax_t kMaxFileSize = 1u << 20;

    // Reads DIR/NAME.json, keeping members of any name. A file that is damaged (it cannot be
    // read, is not a regular file, is larger than kMaxFileSize, or is not one JSON object of the
    // store's shapes: texts, lists of texts, maps of such lists) is moved aside
    // (NAME.json.damaged-N) and the store starts empty. Where it cannot be moved aside, the
    // store never writes over it: flush() fails. An empty DIR is no folder at all: the store
    // starts empty and never writes (it is never a file of the working directory).
    static Store open(const std::filesystem::path& dir, const std::string& name,
                      StoreChanged changed = {});

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const StoreValue* get(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;
    std::shared_ptr<TextList> list(const std::string& key) const;
    std::shared_ptr<ListMap> map(const std::string& key) const;
    void set(const std::string& key, StoreValue v) { values_[key] = std::move(v); }

    // Writes the file: a temp file of this write's own, fsync, rename. Returns false when the
    // write failed; the file on disk is then as it was.
    bool flush() const;
    // Moves the file aside (kept, never deleted) and empties the store; for callers that find
    // the content unusable.
    void set_aside();

    const std::filesystem::path& path() const { return path_; }
    // Whether open() found a damaged file (and moved it aside where it could).
    bool was_damaged() const { return damaged_; }
    // Whether open() read a sound store from a file.
    bool found_file() const { return found_file_; }
    // False once a file the store could not use could not be moved aside.
    bool writable() const { return writable_; }

    // The values of a store file's text; none when it is not one JSON object of the shapes.
    static std::optional<std::map<std::string, StoreValue>> parse(const std::string& text);
    std::string serialise() const;

  private:
    void changed(const std::filesystem::path& file) const {
        if (changed_) changed_(file);
    }

    std::filesystem::path path_;
    StoreChanged changed_;
    std::map<std::string, StoreValue> values_;
    bool damaged_ = false;
    bool found_file_ = false;
    bool writable_ = true;
};

}  // namespace engine
