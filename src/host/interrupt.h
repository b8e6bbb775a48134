#pragma once

namespace vrillo {

/// From here on Ctrl+C and a request to terminate end the game in good order. A second one ends it at once.
void catchInterrupts();
bool interrupted();

}  // namespace vrillo
