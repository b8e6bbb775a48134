#pragma once

#include "engine/base/color.h"

/// The phone side's own screens lie outside the game's style kit, but match it.
namespace vrillo::PhoneLook {

inline constexpr int ADVERT_ORDER = 2000;
inline constexpr int TOAST_ORDER = 2100;

inline constexpr Color SKY_TOP = Color::hex(0x0B0D33);
inline constexpr Color SKY_BOTTOM = Color::hex(0x3A1C7A);
inline constexpr Color CARD = Color::hex(0x1B1F5C);
inline constexpr Color SLATE = Color::hex(0x343B94);
inline constexpr Color CYAN = Color::hex(0x43E2FD);
inline constexpr Color BLUE = Color::hex(0x4D83FF);
inline constexpr Color TEXT = Color::hex(0xF4F7FF);
inline constexpr Color QUIET_TEXT = Color::hex(0x9FB0E0);
inline constexpr float CARD_RADIUS = 36;

}  // namespace vrillo::PhoneLook
