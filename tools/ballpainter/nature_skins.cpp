/*
 * Paints rock, lava, watermelon and water by sampling noise at several scales around the unit
 * sphere. The noise bends the point before a lookup or mixes colours directly, and some patterns
 * also derive relief and glow from it. The rocks share one maker and differ only in their `Stone`.
 */
#include <algorithm>
#include <cmath>

#include "patterns.h"
#include "skins.h"

namespace vrillo {
namespace {

using namespace Patterns;

// Three samples taken far apart shift the axes independently, and normalizing puts the point back
// on the sphere.
Vec3 warped(Vec3 p, float scale, float amount) {
    const Vec3 shift(noise(p * scale, 2), noise(p * scale + 9.0F, 2), noise(p * scale - 9.0F, 2));
    return glm::normalize(p + shift * amount);
}

// The skin list fills this by position, so the order of the fields matters.
struct Stone {
    Vec3 dark;
    Vec3 light;
    Vec3 crack;
    int plates;
    /// How far the cracks shine.
    float glow = 0;
};

Pattern rock(const Stone& stone) {
    return [stone, plates = scatter(stone.plates, 0.2F)](Vec3 p) {
        const Cell plate = cellOf(warped(p, 4, 0.045F), plates);
        const float grain = noise(p * 9.0F, 4);
        const float bevel = glm::smoothstep(0.0F, 0.08F, plate.border);
        const Vec3 face =
            glm::mix(stone.dark, stone.light, clamp01(0.55F * hash(plate.index) + 0.14F * grain + 0.35F * bevel));
        // This is 1 on the border and fades inwards, more slowly when the stone glows: at 0.05 it
        // is still 0.33, against 0.06 without glow.
        const float seep = std::exp(-plate.border * (stone.glow > 0 ? 22.0F : 55.0F));
        const Vec3 core = stone.crack + stone.glow * Vec3(0.35F, 0.55F, 0.25F);
        // A hashed direction for each plate makes it slope its own way. The bevel scales the slope
        // down to nothing at the crack, so neighbouring plates meet there without a step.
        const float tilt = glm::dot(plate.offset, Vec2(hash(plate.index, 1), hash(plate.index, 2)) - 0.5F);
        return Surface{over(glm::mix(face, stone.crack, seep), core, plate.border - 0.012F),
                       bevel * (0.03F + 0.25F * tilt) + 0.006F * grain, stone.glow * seep};
    };
}

Surface lava(Vec3 p) {
    // Heat peaks where the noise crosses zero, which draws thin veins: noise of 0 gives 1, and 0.4
    // gives 0.5.
    const float heat = clamp01(1 - std::abs(noise(warped(p, 2.2F, 0.3F) * 2.6F, 3)) * 1.25F);
    Vec3 color = glm::mix(rgb(0x3A0A0C), rgb(0xD81C0A), glm::smoothstep(0.15F, 0.5F, heat));
    color = glm::mix(color, rgb(0xFF8A10), glm::smoothstep(0.5F, 0.82F, heat));
    color = glm::mix(color, rgb(0xFFEE80), glm::smoothstep(0.84F, 1.0F, heat));
    const float molten = glm::smoothstep(0.2F, 0.6F, heat);
    return {color, 0.02F * (1 - molten), 0.85F * molten};
}

Surface watermelon(Vec3 p) {
    const float girth = std::cos(latitude(p));
    // A period of PI / 6 makes twelve stripes, and the girth narrows them towards the poles.
    const float stripe =
        (std::abs(repeat(longitude(p), PI / 6)) - 0.125F) * girth + 0.04F * noise(p * 11.0F, 3) * girth;
    const float mottle = noise(p * 24.0F, 2) * 0.22F + 0.5F;
    const Vec3 rind =
        over(glm::mix(rgb(0x5DBB3F), rgb(0xB4E87C), mottle), glm::mix(rgb(0x084A1E), rgb(0x1A7A2E), mottle), stripe);
    // The girth falls below 0.06 only close to the poles, so this paints a spot at either end.
    return {over(rind, rgb(0x7A5A26), girth - 0.06F)};
}

Surface ocean(Vec3 p) {
    const float flow = warped(p, 1.8F, 0.26F).y;
    const Vec3 water = glm::mix(rgb(0x0C46D8), rgb(0x2EC4FF), 0.5F + 0.5F * std::sin(flow * 10));
    return {glm::mix(water, rgb(0xEAFBFF), glm::smoothstep(0.72F, 0.98F, std::sin(flow * 10 + 0.7F)))};
}

}  // namespace

std::vector<Skin> natureSkins() {
    return {{"rock_blue", rock({rgb(0x24489E), rgb(0x8CC4F5), rgb(0x0B1745), 30}), 0.45F},
            {"rock_green", rock({rgb(0x235C34), rgb(0x8FCF72), rgb(0x0C2615), 46}), 0.3F},
            {"rock_brown", rock({rgb(0x66401F), rgb(0xD3A56E), rgb(0x2A170B), 22}), 0.15F},
            {"rock_fire", rock({rgb(0x1E181E), rgb(0x5C4C50), rgb(0xFF4A08), 34, 1}), 0.25F},
            {"lava_ball", lava, 0.4F},
            {"watermelon", watermelon, 0.8F},
            {"blue_ball_1", ocean}};
}

}  // namespace vrillo
