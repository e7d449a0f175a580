#include "engine/store/store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool is_text_list(const json& j) {
    if (!j.is_array()) return false;
    for (const auto& e : j)
        if (!e.is_string()) return false;
    return true;
}

bool write_all(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Moves the file to the first free NAME.json.damaged-N without replacing anything there, even
// when another copy of the game sets a file aside at the same moment; returns where it went.
std::optional<fs::path> move_aside(const fs::path& file) {
    for (int n = 1; n < 1000000; ++n) {
        fs::path cand = file;
        cand += ".damaged-" + std::to_string(n);
#ifdef RENAME_NOREPLACE  // not in every C library (the browser build's has none)
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, cand.c_str(), RENAME_NOREPLACE) == 0)
            return cand;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
#endif
        // A file system that cannot refuse to replace: look first.
        struct stat st;
        if (::lstat(cand.c_str(), &st) == 0) continue;
        if (std::rename(file.c_str(), cand.c_str()) != 0) return std::nullopt;
        return cand;
    }
    return std::nullopt;
}

enum class Found { Nothing, Damaged, Text };

// Reads a store file without ever blocking or reading without bound: only a regular file (a
// link is followed to one) of at most kMaxFileSize bytes.
Found read_store_file(const fs::path& file, std::string& text) {
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Found::Nothing : Found::Damaged;
    // Only open what is a regular file now (a FIFO would block, a device never ends) ...
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Found::Damaged;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Found::Damaged;
    // ... and still is once opened.
    Found found = Found::Damaged;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) <= Store::kMaxFileSize) {
        text.clear();
        char buf[16384];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            if (n == 0) {
                found = Found::Text;
                break;
            }
            text.append(buf, static_cast<std::size_t>(n));
            if (text.size() > Store::kMaxFileSize) break;  // grew while read
        }
    }
    ::close(fd);
    return found;
}

// Temp files of writes cut off by a crash (under the names of this and earlier versions), old
// enough that no write still running can own them.
void remove_stale_temps(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp";
    const auto now = std::chrono::system_clock::now();
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path p = it->path();
        if (p.filename().string().rfind(prefix, 0) != 0) continue;
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        const auto written = std::chrono::system_clock::from_time_t(st.st_mtime);
        if (now - written > std::chrono::minutes(1)) ::unlink(p.c_str());
    }
}

// Made new (O_EXCL, never through a link) under a name no other write uses: the process id
// parts copies on one machine, the clock copies on machines sharing a folder, and a name
// taken all the same only costs another try.
int create_temp(const fs::path& file, fs::path& tmp) {
    static unsigned writes = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto ns = std::chrono::steady_clock::now().time_since_epoch().count();
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%u-%08x", static_cast<long>(::getpid()),
                      ++writes, static_cast<unsigned>(ns));
        tmp = file;
        tmp += suffix;
        const int fd =
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::map<std::string, StoreValue>> Store::parse(const std::string& text) {
    // The parser would stop at a NUL and take what came before it; JSON never holds a raw one.
    if (text.find('\0') != std::string::npos) return std::nullopt;
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    // Any member of another shape means the file is damaged: it is kept aside, not rewritten.
    std::map<std::string, StoreValue> out;
    for (auto& [key, v] : doc.items()) {
        if (v.is_string()) {
            out[key] = v.get<std::string>();
        } else if (is_text_list(v)) {
            out[key] = std::make_shared<TextList>(v.get<TextList>());
        } else if (v.is_object()) {
            auto m = std::make_shared<ListMap>();
            for (auto& [k, l] : v.items()) {
                if (!is_text_list(l)) return std::nullopt;
                (*m)[k] = l.get<TextList>();
            }
            out[key] = m;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

Store Store::open(const fs::path& dir, const std::string& name, StoreChanged changed) {
    Store s;
    if (dir.empty()) {
        s.writable_ = false;
        return s;
    }
    s.path_ = dir / (name + ".json");
    s.changed_ = std::move(changed);
    remove_stale_temps(s.path_);
    std::string text;
    const Found found = read_store_file(s.path_, text);
    if (found == Found::Nothing) return s;
    if (found == Found::Text) {
        if (auto parsed = parse(text)) {
            s.values_ = std::move(*parsed);
            s.found_file_ = true;
            return s;
        }
    }
    s.damaged_ = true;
    s.set_aside();
    return s;
}

const StoreValue* Store::get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<std::string> Store::text(const std::string& key) const {
    const auto* v = get(key);
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    return std::nullopt;
}

std::shared_ptr<TextList> Store::list(const std::string& key) const {
    const auto* v = get(key);
    if (!v) return nullptr;
    if (const auto* l = std::get_if<std::shared_ptr<TextList>>(v)) return *l;
    return nullptr;
}

std::shared_ptr<ListMap> Store::map(const std::string& key) const {
    const auto* v = get(key);
    if (!v) return nullptr;
    if (const auto* m = std::get_if<std::shared_ptr<ListMap>>(v)) return *m;
    return nullptr;
}

std::string Store::serialise() const {
    json doc = json::object();
    for (const auto& [key, v] : values_) {
        if (const auto* s = std::get_if<std::string>(&v))
            doc[key] = *s;
        else if (const auto* l = std::get_if<std::shared_ptr<TextList>>(&v))
            doc[key] = **l;
        else if (const auto* m = std::get_if<std::shared_ptr<ListMap>>(&v))
            doc[key] = **m;
    }
    return doc.dump(1) + "\n";
}

bool Store::flush() const {
    if (!writable_) return false;
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    // Whatever another copy of the game, or a stray file, link or folder under a temp name,
    // does meanwhile: what lands under the store's name is a whole save of this write.
    fs::path tmp;
    const int fd = create_temp(path_, tmp);
    if (fd < 0) return false;
    bool ok = write_all(fd, serialise()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // rename() replaces a link under the store's name rather than writing through it.
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dfd = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    changed(path_);
    return true;
}

void Store::set_aside() {
    values_.clear();
    found_file_ = false;
    struct stat st;
    if (::lstat(path_.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return;
    // What cannot be kept aside is not written over either.
    const auto aside = move_aside(path_);
    if (!aside) {
        writable_ = false;
        return;
    }
    changed(path_);
    changed(*aside);
}

}  // namespace engine
