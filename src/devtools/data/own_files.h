#pragma once

namespace vrillo {

/// Deletes what the game has put into the data folder, but for the preference store, which tells it what that is.
/// The folder may be one that holds other things, and those stay.
void deleteOwnFiles();

}  // namespace vrillo
