#pragma once

#include <spawn.h>

namespace vrillo {

/// From here on a write into a pipe that no one reads any more, or past the size that the system allows a file, fails
/// as any other write does instead of ending the game at once, unannounced. Programs that the game starts by forking
/// get the system's usual handling back. Once, at the start.
void ignoreWriteSignals();

/// The same for a program started with `posix_spawn`, which runs no fork handlers.
void restoreWriteSignals(posix_spawnattr_t& attributes);

}  // namespace vrillo
