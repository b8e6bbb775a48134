#pragma once

#include <string>

/// The steps that prepare what every screen relies on.
namespace vrillo::LocalData {

inline constexpr const char* CONFIG_FILE = "config_path.txt";
inline constexpr const char* CATALOGUE_FILE = "songconfig.txt";

void initSettings();
void useConfigFile(const std::string& text);
/// The profile, the language, the balls, the graphics level and the theme.
void loadPlayer();
/// Builds the catalogue and counts the player's stars.
void useCatalogue(const std::string& text);

/// All of it within one call, for a game that starts without its start-up scene.
void loadAtOnce();

}  // namespace vrillo::LocalData
