// One run of the game on a platform, as the backends see it.
#pragma once

#include <functional>
#include <memory>

#include "engine/app/app.hpp"
#include "engine/app/probe.hpp"

namespace engine {

class Session {
  public:
    virtual ~Session() = default;
    virtual App& app() = 0;
    virtual GameProbe& probe() = 0;
    // Start-up has reached the title screen.
    virtual bool ready() const = 0;
};

using SessionFactory = std::function<std::unique_ptr<Session>(Platform&)>;

}  // namespace engine
