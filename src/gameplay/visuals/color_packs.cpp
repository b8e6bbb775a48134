#include "gameplay/visuals/color_packs.h"

#include <cstdint>

#include "core/ui/kit/style.h"

namespace vrillo {
namespace {

constexpr SkyBackground NIGHT_SKY{Palette::SKY_TOP, Palette::SKY_BOTTOM};

constexpr ColorPack pack(std::uint32_t top, std::uint32_t bottom, std::uint32_t platform) {
    return {{Color::hex(top), Color::hex(bottom)}, Color::hex(platform)};
}

}  // namespace

// A platform is far from its sky in hue and lighter than it, yet deep enough for a white mark to show on it.
ThemeColors colorsOf(Themes theme) {
    if (theme == Themes::Theme1) {
        return {NIGHT_SKY,
                {pack(0x10165C, 0xB02C8A, 0x22BEF0), pack(0x061540, 0x0A7C96, 0xFF6F61),
                 pack(0x140A45, 0x6A2BD0, 0x1FCFA0), pack(0x04103A, 0x1750C8, 0xFF9A2E),
                 pack(0x1E0850, 0xD2403A, 0x3FA9FF), pack(0x05182E, 0x0B7562, 0xFF5FA8)},
                {pack(0x080C48, 0x3A34E0, 0xFF54B0), pack(0x2A0648, 0xD01F6E, 0x16C8D8),
                 pack(0x12041F, 0x7A14A8, 0xFFA914)}};
    }
    return {
        NIGHT_SKY,
        {pack(0xD42A74, 0x1E0845, 0x22B8F0), pack(0x7433E0, 0x120838, 0x1CC9A4), pack(0x1680C8, 0x07123A, 0xFF5C9E),
         pack(0xE0523C, 0x240A38, 0x8B62FF), pack(0x0E9A96, 0x061A33, 0xFF7F45)},
        {pack(0x3D48F0, 0x0A0A3E, 0xFF54B0), pack(0xE01E50, 0x22062E, 0x16C8D8), pack(0xB41ED8, 0x14042C, 0xFFA914)}};
}

}  // namespace vrillo
