#pragma once

#include <string>

namespace vrillo {

/// The desktop's own message box, for when the game has no window: it waits until the player has read it. Without a
/// display it shows nothing and returns at once.
void showMessageBox(const std::string& text, const std::string& button);

}  // namespace vrillo
