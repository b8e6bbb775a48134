/*
 * Ties an SDL subsystem's start and stop to one object's lifetime.
 */
#include "host/window/subsystem.h"

#include <stdexcept>

#include <SDL.h>

namespace vrillo {

Subsystem::Subsystem(std::uint32_t flags) : flags_(flags) {
    // Set before starting, when SDL would install its handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flags) != 0) throw std::runtime_error(SDL_GetError());
}

Subsystem::~Subsystem() {
    SDL_QuitSubSystem(flags_);
}

}  // namespace vrillo
