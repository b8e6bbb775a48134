#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/base/color.h"
#include "engine/base/files.h"
#include "engine/base/math.h"

namespace vrillo {

/// 8-bit RGBA with straight alpha, the top row first. Safe to use off the main thread.
struct Picture {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    Bytes pixels;

    Picture() = default;
    Picture(int columns, int rows, Color fill = CLEAR);

    /// From a PNG or JPEG file's content; nothing when it is damaged or absurdly large.
    static std::optional<Picture> decode(ByteView file);
    static std::optional<Picture> load(const std::filesystem::path& path);
    /// The size in a file's header, without decoding it.
    static std::optional<glm::ivec2> sizeOf(ByteView file);
    /// Asks for the colour at the centre of each pixel, given as fractions from the bottom left.
    static Picture paint(int columns, int rows, const std::function<Color(Vec2)>& colorAt);

    bool empty() const { return pixels.empty(); }
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * CHANNELS; }
    Color at(int x, int y) const;
    void set(int x, int y, Color color);

    Bytes encodePng() const;
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;
};

}  // namespace vrillo
