// The JSON manifest of a cooked file.
#pragma once

#include "model.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artcook {

nlohmann::ordered_json node_json(const Node& node);
nlohmann::ordered_json manifest_json(const Node& root, const std::string& source,
                                     const std::vector<std::string>& atlases);

// Whole numbers are written without a fraction ("x": 312), -0 as 0.
nlohmann::ordered_json number_json(double v);

}  // namespace artcook
