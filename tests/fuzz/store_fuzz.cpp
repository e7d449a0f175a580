// The store's reading of a file's text: any bytes are either refused or read into values that
// the store writes out and reads back as the same values.
#include <cstdint>
#include <string>

#include "engine/store/store.hpp"
#include "fuzz_check.hpp"

namespace {

bool same(const engine::StoreValue& a, const engine::StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* s = std::get_if<std::string>(&a)) return *s == std::get<std::string>(b);
    if (const auto* l = std::get_if<std::shared_ptr<engine::TextList>>(&a))
        return **l == *std::get<std::shared_ptr<engine::TextList>>(b);
    return *std::get<std::shared_ptr<engine::ListMap>>(a) ==
           *std::get<std::shared_ptr<engine::ListMap>>(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto values = engine::Store::parse(text);
    if (!values) return 0;
    // A folder of none: the store never touches the disk.
    engine::Store store = engine::Store::open({}, "KQRD2");
    for (const auto& [key, v] : *values) store.set(key, v);
    const std::string written = store.serialise();
    const auto again = engine::Store::parse(written);
    FUZZ_CHECK(again, "a store it read is written as a file it refuses");
    FUZZ_CHECK(again->size() == values->size(), "a store read back has other keys");
    for (const auto& [key, v] : *values) {
        const auto it = again->find(key);
        FUZZ_CHECK(it != again->end() && same(v, it->second), "a value read back differs");
    }
    return 0;
}
