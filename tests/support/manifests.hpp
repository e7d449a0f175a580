// Reading the cooked art's manifests, for tests that hold the code's names against the art.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace test_support {

// build/assets/art/REL.json ("screens/scene01", "symbols/INTRO"); null when it cannot be read.
inline nlohmann::json manifest(const std::string& rel) {
    std::ifstream in(std::filesystem::path(STARDOOR_ASSETS) / "art" / (rel + ".json"));
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

inline nlohmann::json screen_manifest(const std::string& label) {
    return manifest("screens/" + label);
}

// The first instance of that name, depth first through shared and per-frame children; the
// pointer points into the manifest itself.
inline const nlohmann::json* find(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (node.contains("children"))
        for (const auto& c : node["children"])
            if (const nlohmann::json* f = find(c, name)) return f;
    if (node.contains("frames"))
        for (const auto& fr : node["frames"])
            if (fr.contains("children"))
                for (const auto& c : fr["children"])
                    if (const nlohmann::json* f = find(c, name)) return f;
    return nullptr;
}

inline std::set<std::string> frame_labels(const nlohmann::json& node) {
    std::set<std::string> out;
    for (const auto& f : node["frames"]) out.insert(f.value("label", ""));
    return out;
}

}  // namespace test_support
