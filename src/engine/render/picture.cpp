/*
 * Converts between PNG or JPEG files, rows of RGBA bytes and float colours. Decoding checks the
 * signature and the size in the header before it allocates any pixels, and reports failure as
 * nullopt. Encoding builds the PNG in memory, with empty bytes for failure, and `load` and
 * `savePng` add file access to the two. All pixel access goes through `offset`, which relies on
 * four channels and rows without gaps.
 */
#include "engine/render/picture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace vrillo {
namespace {

/// The largest texture that graphics cards commonly take.
constexpr int MAX_SIDE = 4096;

// Rounds to the nearest byte, so that a colour read with `at` and written with `set` keeps its
// bytes. 0.5 becomes 127.5 and so 128.
std::uint8_t toByte(float part) {
    return static_cast<std::uint8_t>(std::lround(clamp01(part) * 255));
}

}  // namespace

// `offset(0, rows)` lies just past the last row and so gives the whole size: 4 by 2 pixels take 32
// bytes. It reads `width`, which must stay declared before `pixels`.
Picture::Picture(int columns, int rows, Color fill) : width(columns), height(rows), pixels(offset(0, rows)) {
    if (fill == CLEAR) return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) set(x, y, fill);
    }
}

std::optional<glm::ivec2> Picture::sizeOf(ByteView file) {
    // The decoder takes lengths as an int, so the casts here and in `decode` rely on this limit.
    if (file.empty() || file.size() > INT_MAX) return std::nullopt;
    glm::ivec2 size{0};
    if (stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.x, &size.y, nullptr) == 0) {
        return std::nullopt;
    }
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > MAX_SIDE) return std::nullopt;
    return size;
}

std::optional<Picture> Picture::decode(ByteView file) {
    // The decoder knows other formats too, which are less well hardened.
    const bool known = asText(file).starts_with("\x89PNG") || asText(file).starts_with("\xFF\xD8");
    if (!known || !sizeOf(file)) return std::nullopt;

    Picture picture;
    // Asks for four channels whatever the file holds, so that the byte count below is right for
    // grey and RGB files too.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &picture.width, &picture.height, nullptr,
                              CHANNELS),
        &stbi_image_free);
    if (!decoded) return std::nullopt;
    picture.pixels.assign(decoded.get(), decoded.get() + picture.offset(0, picture.height));
    return picture;
}

std::optional<Picture> Picture::load(const std::filesystem::path& path) {
    const std::optional<Bytes> file = readFile(path);
    return file ? decode(*file) : std::nullopt;
}

Picture Picture::paint(int columns, int rows, const std::function<Color(Vec2)>& colorAt) {
    Picture picture(columns, rows);
    const Vec2 size(columns, rows);
    for (int y = 0; y < rows; ++y) {
        // Row 0 is the top one while `colorAt` counts from the bottom, hence the flip. In a 2 by 2
        // picture, pixel (0, 0) asks for (0.25, 0.75).
        for (int x = 0; x < columns; ++x) picture.set(x, y, colorAt((Vec2(x, rows - 1 - y) + 0.5F) / size));
    }
    return picture;
}

Color Picture::at(int x, int y) const {
    const auto part = [&](int channel) { return static_cast<float>(pixels.at(offset(x, y) + channel)) / 255; };
    return {part(0), part(1), part(2), part(3)};
}

void Picture::set(int x, int y, Color color) {
    std::uint8_t* pixel = &pixels.at(offset(x, y));
    for (const float part : {color.r, color.g, color.b, color.a}) *pixel++ = toByte(part);
}

Bytes Picture::encodePng() const {
    Bytes file;
    if (empty()) return file;
    // The encoder may hand over its output in several portions, so each is appended.
    const auto append = [](void* target, void* data, int size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        Bytes& bytes = *static_cast<Bytes*>(target);
        bytes.insert(bytes.end(), first, first + size);
    };
    stbi_write_png_to_func(append, &file, width, height, CHANNELS, pixels.data(), width * CHANNELS);
    return file;
}

bool Picture::savePng(const std::filesystem::path& path) const {
    const Bytes file = encodePng();
    return !file.empty() && writeFile(path, file);
}

}  // namespace vrillo
