// The play-script line that asks for the deepest hint by real taps and does what it says.
#pragma once

#include <optional>
#include <string>

#include "engine/app/script_words.hpp"

namespace game {

class ScriptProbe;

std::optional<std::string> follow_hint(ScriptProbe& p, engine::ScriptHost& host,
                                       const engine::ScriptArgs& args);

}  // namespace game
