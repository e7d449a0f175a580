// The machine room: the cupboard that opens before it gives, and the machine that works only
// with both lights green.
#pragma once

#include "game/shell/registry.hpp"

namespace game {

class Scene07 : public Part {
  public:
    explicit Scene07(GameRoot& root);

    // Both indicator lights show green: the slot takes the helmet.
    bool machine_ready() const;
    // The first tap on the closed cupboard opens it; the weights are taken by the next.
    void s07_openCupboard(const engine::Tap& tap);
};

}  // namespace game
