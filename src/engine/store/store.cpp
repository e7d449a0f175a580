#include "engine/store/store.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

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
        if (n < 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

fs::path aside_name(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path cand = file;
        cand += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(cand, ec)) return cand;
    }
}

}  // namespace

std::optional<std::map<std::string, StoreValue>> Store::parse(const std::string& text) {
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

Store Store::open(const fs::path& dir, const std::string& name) {
    Store s;
    s.path_ = dir / (name + ".json");
    std::ifstream in(s.path_, std::ios::binary);
    if (!in) return s;
    std::stringstream buf;
    buf << in.rdbuf();
    auto parsed = parse(buf.str());
    if (!parsed) {
        s.set_aside();
        s.damaged_ = true;
        return s;
    }
    s.values_ = std::move(*parsed);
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
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    fs::path tmp = path_;
    tmp += ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = write_all(fd, serialise()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dfd = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void Store::set_aside() {
    std::error_code ec;
    if (fs::exists(path_, ec)) fs::rename(path_, aside_name(path_), ec);
    values_.clear();
}

}  // namespace engine
