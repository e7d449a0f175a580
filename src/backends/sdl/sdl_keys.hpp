// The keyboard's keys as the engine knows them.
#pragma once

#include <SDL.h>

#include "engine/app/input.hpp"

namespace backends {

engine::KeyPress key_of(const SDL_Keysym& k);

}  // namespace backends
