#pragma once

#include <string>

namespace vrillo {

/// Writes "online_profile.sql" into the preference store, dated by the game's calendar, and puts the files of the
/// seasons' songs in place. Call it before the game boots.
void loadOnlineProfile();

/// Makes the running game's player one with an account of this id.
void signIn(const std::string& uid = "me");

}  // namespace vrillo
