#pragma once

#include "engine/storage/prefs.h"

/// Choices of the settings screen that other screens read from the preference store.
namespace vrillo::PlayerSettings {

inline constexpr const char* PREFS_GRAPHIC_LEVEL = "graphic_level";
inline constexpr const char* PREFS_MUSIC = "music_setting";

/// 0 low, 1 medium, 2 high.
inline int graphicLevel() {
    return Prefs::getInt(PREFS_GRAPHIC_LEVEL, 2);
}

/// Whether the song book plays previews by itself.
inline bool isMusicOn() {
    return Prefs::getInt(PREFS_MUSIC, 1) == 1;
}

}  // namespace vrillo::PlayerSettings
