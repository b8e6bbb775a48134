#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

namespace vrillo {

/// Writes a YUV4MPEG2 video of three pictures, each shown for half a second: red, green and blue.
inline void writeColourClip(const std::filesystem::path& file, int width = 50, int height = 36) {
    // Y, Cb and Cr of the three colours by BT.601.
    constexpr unsigned char COLOURS[3][3] = {{81, 90, 240}, {145, 54, 34}, {41, 240, 110}};
    std::ofstream out(file, std::ios::binary);
    out << fmt::format("YUV4MPEG2 W{} H{} F2:1 Ip A1:1 C444\n", width, height);
    for (const auto& colour : COLOURS) {
        out << "FRAME\n";
        for (const unsigned char plane : colour)
            out << std::string(static_cast<std::size_t>(width) * height, static_cast<char>(plane));
    }
}

}  // namespace vrillo
