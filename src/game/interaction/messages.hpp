// Every message the message panel can show, by id.
#pragma once

#include <array>
#include <string_view>

namespace game {

struct MessageRow {
    std::string_view id, text;
};

extern const std::array<MessageRow, 47> kMessages;

}  // namespace game
