/*
 * Holds a colour as four floats, with constexpr helpers to build, tint and blend it; nothing here
 * clamps, so parts may leave the range.
 */
#pragma once

#include <cstdint>

namespace vrillo {

/// sRGB with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives 1, about 0.502 and 0.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {part(16), part(8), part(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Gives exactly `from` at 0 and `to` at 1; BLACK to WHITE at 0.25 gives parts of 0.25 and alpha 1.
constexpr Color mix(Color from, Color to, float t) {
    const auto blend = [t](float a, float b) { return a * (1 - t) + b * t; };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace vrillo
