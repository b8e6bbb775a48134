/*
 * Paints ten skins as functions from a point on the unit sphere to a surface. Each one lays
 * colours over each other from the bottom up, using signed distances that are negative inside a
 * shape, so the order of the layers decides what stays visible. Patterns with scattered spots come
 * from a maker that computes the spots once and captures them, while the others are plain
 * functions. The list at the end pairs them with names and gloss.
 */
#include <array>
#include <cmath>

#include "patterns.h"
#include "skins.h"

namespace vrillo {
namespace {

using namespace Patterns;

constexpr Vec3 CREAM = rgb(0xFFFAEE);
constexpr Vec3 ROSE = rgb(0xFF7FB2);
constexpr Vec3 BUTTER = rgb(0xFFDC55);
constexpr Vec3 MINT = rgb(0x62E0B4);
constexpr Vec3 SKY = rgb(0x62BEFF);
constexpr Vec3 LILAC = rgb(0xAE88FF);
constexpr Vec3 PEACH = rgb(0xFF9F5E);
constexpr std::array PASTELS{ROSE, PEACH, BUTTER, MINT, SKY, LILAC};

// Adding ten whole rounds keeps small negative indices in range: -1 becomes 59, and 59 % 6 is 5,
// the last colour.
Vec3 pastel(int index) {
    return PASTELS.at((index + 10 * PASTELS.size()) % PASTELS.size());
}

/// From -1 to 1 and back in straight lines, that many times around the ball.
float zigzag(Vec3 p, float count) {
    // The repeat gives -0.5 to 0.5, so its size times 4, less 1, spans -1 to 1. A whole count
    // makes the ends meet at the back.
    return std::abs(repeat(longitude(p) * count / (2 * PI), 1)) * 4 - 1;
}

/// The offset from the nearest of some spots on a circle of latitude.
Vec2 ringOffset(Vec3 p, float height, float count) {
    // Longitude is scaled by the cosine of the latitude, so that x measures length on the surface
    // as y does and shapes keep their proportions away from the equator.
    return {repeat(longitude(p), 2 * PI / count) * std::cos(latitude(p)), latitude(p) - height};
}

// Folds the southern half onto the northern, so that one ring of spots shows up in both.
Vec3 mirrored(Vec3 p) {
    return {p.x, std::abs(p.y), p.z};
}

Surface zigzagBands(Vec3 p) {
    const float height = std::abs(latitude(p) + 0.085F * zigzag(p, 11));
    // Each band is narrower than the one below it, which leaves cream showing as a rim from 0.24
    // to 0.34.
    Vec3 color = over(ROSE, CREAM, height - 0.34F);
    color = over(color, SKY, height - 0.24F);
    color = over(color, BUTTER, height - 0.07F);
    color = over(color, CREAM, glm::length(ringOffset(mirrored(p), 0.64F, 11)) - 0.08F);
    return {over(color, BUTTER, 0.92F - std::abs(latitude(p)))};
}

Pattern polkaDots() {
    return [dots = scatter(48)](Vec3 p) {
        const Cell dot = cellOf(p, dots);
        return Surface{
            over(over(SKY, CREAM, dot.distance - 0.17F), dot.index % 2 == 0 ? ROSE : BUTTER, dot.distance - 0.125F)};
    };
}

Surface rainbowWaves(Vec3 p) {
    constexpr float BAND = 0.3F;
    const float height = latitude(p) + 0.075F * std::sin(longitude(p) * 7) * std::cos(latitude(p));
    // The floor changes at multiples of BAND, just where the cream lines lie, so they cover the
    // joins. A height of 0.5 gives floor 1 and colour 1.
    const Vec3 band = pastel(2 - static_cast<int>(std::floor(height / BAND)));
    return {over(band, CREAM, std::abs(repeat(height, BAND)) - 0.024F)};
}

Pattern daisies() {
    return [flowers = scatter(22)](Vec3 p) {
        const Cell cell = cellOf(p, flowers);
        // The offset is divided by the flower's size to fit the unit shape, and the result is
        // multiplied back into a distance on the ball, so the soft edge keeps its width.
        const Vec3 petals = over(rgb(0x3FCB8E), CREAM, flower(cell.offset / 0.28F) * 0.28F);
        return Surface{over(petals, rgb(0xFFC21F), cell.distance - 0.1F)};
    };
}

Pattern hearts() {
    return [spots = scatter(26)](Vec3 p) {
        const Cell cell = cellOf(p, spots);
        const float distance = heart(cell.offset / 0.23F) * 0.23F;
        return Surface{over(over(rgb(0xFFC2DA), CREAM, distance - 0.03F), rgb(0xF5306E), distance)};
    };
}

Surface harlequin(Vec3 p) {
    constexpr float STEP = PI / 5;
    // Rising with the distance from the equator keeps the diamonds in shape as they shrink towards the poles.
    const float rise = std::atanh(p.y * 0.999F) * 0.75F;
    const Vec2 grid(longitude(p) + rise, longitude(p) - rise);
    // A full turn adds ten tiles on both axes, an even number, so the colours match where the
    // longitude wraps.
    const glm::ivec2 tile(glm::floor(grid / STEP));
    const Vec3 fill = (tile.x + tile.y) % 2 == 0 ? LILAC : (tile.x % 2 == 0 ? BUTTER : MINT);
    const float line = std::min(std::abs(repeat(grid.x, STEP)), std::abs(repeat(grid.y, STEP))) * std::cos(latitude(p));
    return {over(fill, CREAM, line - 0.022F)};
}

Surface rabbits(Vec3 p) {
    Vec2 at = ringOffset(p, -0.13F, 5);
    // Mirroring x lets one ear and one eye stand for both.
    at.x = std::abs(at.x);
    const float head = glm::length(at * Vec2(0.85F, 1)) - 0.22F;
    // Squeezing y by 0.34 stretches a circle of radius 0.085 into an ear 0.25 long each way from
    // its middle; the y term leans it outwards.
    const float ear = glm::length(Vec2(at.x - 0.04F - at.y * 0.22F, (at.y - 0.36F) * 0.34F));
    Vec3 color = over(LILAC, BUTTER, 0.8F - std::abs(latitude(p)) - 0.06F * std::abs(std::sin(longitude(p) * 8)));
    color = over(color, CREAM, std::min(head, ear - 0.085F));
    color = over(color, ROSE, std::min(ear - 0.042F, glm::distance(at, Vec2(0, -0.06F)) - 0.032F));
    return {over(color, rgb(0x3A2560), glm::distance(at, Vec2(0.1F, 0.02F)) - 0.028F)};
}

Surface starBelt(Vec3 p) {
    const float away = std::abs(latitude(p));
    Vec3 color = over(BUTTER, PEACH, std::abs(repeat(away, 0.24F)) - 0.045F);
    color = over(color, CREAM, away - 0.42F - 0.1F * std::abs(std::cos(longitude(p) * 8)));
    color = over(color, rgb(0x19B4C4), away - 0.35F);
    return {over(color, CREAM, star(ringOffset(p, -0.02F, 8) / 0.25F) * 0.25F - 0.01F)};
}

Surface gingham(Vec3 p) {
    const auto band = [](float value) { return inside(std::abs(repeat(std::asin(value * 0.999F), 0.44F)) - 0.11F); };
    // Outside the stripes the cream stays, one stripe mixes in half the orange, and a crossing of
    // two gives all of it.
    return {glm::mix(CREAM, rgb(0xFF6F3C), 0.5F * (band(p.x) + band(p.y)))};
}

Surface gilded(Vec3 p) {
    const float away = std::abs(latitude(p));
    const Vec2 belt = glm::abs(ringOffset(p, 0, 10));
    const float lines = std::min(std::abs(away - 0.33F), std::abs(away - 0.72F - 0.1F * zigzag(p, 10)) * 0.8F) - 0.022F;
    const float beads = glm::length(ringOffset(mirrored(p), 0.52F, 10)) - 0.055F;
    const float gem = (belt.x + belt.y) * 0.7F;
    // The minimum joins lines, beads, gem settings and the caps beyond latitude 1.1 into one gold
    // area, whose distance also shapes the relief. Gems cover the gold up to 0.12, leaving a rim
    // of 0.06.
    const float gold = std::min({lines, beads, gem - 0.18F, 1.1F - away});
    const Vec3 color = over(over(rgb(0x4A2BC0), rgb(0xFFC940), gold), rgb(0xFF3D8E), gem - 0.12F);
    return {color, 0.008F * (1 - glm::smoothstep(-0.025F, 0.005F, gold))};
}

}  // namespace

std::vector<Skin> easterSkins() {
    constexpr float SHELL = 0.7F;
    return {{"easter_4", zigzagBands, SHELL, "Easter37"},  {"easter_5", polkaDots(), SHELL, "Easter38"},
            {"easter_6", rainbowWaves, SHELL, "Easter40"}, {"easter_7", daisies(), SHELL, "Easter41"},
            {"easter_8", hearts(), SHELL, "Easter42"},     {"easter_9", gilded, 1, "Easter43"},
            {"easter_10", harlequin, SHELL, "Easter44"},   {"easter_11", starBelt, SHELL, "Easter45"},
            {"easter_12", gingham, SHELL, "Easter47"},     {"easter_13", rabbits, SHELL, "Easter49"}};
}

}  // namespace vrillo
