// Paints each ball's skin, and a lit preview of it, into a folder. It links none of the game, so that the pictures are
// made again only when a skin changes.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "patterns.h"
#include "skins.h"

namespace vrillo {
namespace {

constexpr glm::ivec2 SKIN_SIZE{512, 256};
/// With its padding it fills an atlas cell of 256.
constexpr int PREVIEW_SIZE = 248;
/// The ball's share of the preview's width.
constexpr float PREVIEW_FILL = 0.985F;

/// Whole or not at all; the cause of a failure is in `errno`.
bool writeWhole(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const int cause = errno;
    if (std::fclose(out) == 0 && written) return true;
    if (!written) errno = cause;
    std::filesystem::remove(file);
    return false;
}

std::vector<std::uint8_t> encodePng(glm::ivec2 size, const std::vector<glm::u8vec4>& pixels) {
    std::vector<std::uint8_t> png;
    const auto append = [](void* target, void* data, int count) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(target);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + count);
    };
    stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), 0);
    return png;
}

/// `colorAt` takes fractions from the bottom left. Nothing when it is saved, else what went wrong.
std::optional<std::string> savePicture(const std::filesystem::path& file, glm::ivec2 size,
                                       const std::function<Vec4(Vec2)>& colorAt) {
    std::vector<glm::u8vec4> pixels;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            pixels.emplace_back(glm::clamp(colorAt((Vec2(x, y) + 0.5F) / Vec2(size)), 0.0F, 1.0F) * 255.0F + 0.5F);
        }
    }
    if (writeWhole(file, encodePng(size, pixels))) return std::nullopt;
    return "cannot write " + file.string() + ": " + std::strerror(errno);
}

/// The inverse of the texture coordinates of `Mesh::sphere`.
Vec3 pointAt(Vec2 uv) {
    const float girth = std::sin(PI * uv.y);
    return {-girth * std::sin(2 * PI * uv.x), -std::cos(PI * uv.y), girth * std::cos(2 * PI * uv.x)};
}

/// Shaded like the ball in a run, with relief and reflections on top.
Vec3 lit(const Skin& skin, Vec3 round) {
    constexpr Vec3 SHADE{0.4F, 0.38F, 0.58F};
    constexpr Vec3 BOUNCE{0.22F, 0.2F, 0.42F};
    constexpr float PROBE = 0.004F;
    const Vec3 light = glm::normalize(Vec3(-0.45F, 0.65F, -0.6F));
    const Quat pose = glm::angleAxis(0.26F, Vec3(1, 0, 0)) * glm::angleAxis(-0.25F, Vec3(0, 0, 1));
    const auto surfaceAt = [&](Vec3 p) { return skin.pattern(pose * glm::normalize(p)); };

    const Surface surface = surfaceAt(round);
    const Vec3 east = glm::normalize(glm::cross(round, Vec3(0, 1, 0.001F)));
    Vec3 normal = round;
    for (const Vec3 way : {east, glm::cross(east, round)}) {
        normal -= way * (surfaceAt(round + way * PROBE).height - surface.height) / PROBE;
    }
    normal = glm::normalize(normal);

    const float diffuse = glm::smoothstep(-0.55F, 0.95F, glm::dot(normal, light));
    const float mirroring = clamp01(glm::dot(normal, glm::normalize(light - Vec3(0, 0, 1))));
    const float sheen =
        0.16F * std::pow(mirroring, 14.0F) + 0.62F * skin.gloss * glm::smoothstep(0.972F, 0.994F, mirroring);
    const float grazing = std::pow(1 + round.z, 2.2F);
    const Vec3 color = surface.color * glm::mix(SHADE, Vec3(1.04F), std::max(diffuse, surface.glow));
    return glm::mix(color, Vec3(1), sheen * (0.3F + 0.7F * skin.gloss)) + BOUNCE * grazing * (1.15F - diffuse);
}

Vec4 previewAt(const Skin& skin, Vec2 spot) {
    Vec2 p = (spot * 2.0F - 1.0F) / PREVIEW_FILL;
    const float radius = glm::length(p);
    // Clear pixels near the outline take its colour, so that scaling the picture leaves no dark fringe.
    if (radius > 1.1F) return Vec4(0);
    p *= std::min(1.0F, 0.998F / radius);
    return {lit(skin, Vec3(p, -std::sqrt(1 - glm::dot(p, p)))), (1 - radius) * PREVIEW_SIZE / 2.5F + 0.5F};
}

/// Nothing when all are saved, else the first failure.
std::optional<std::string> paint(const std::vector<Skin>& skins, const std::filesystem::path& folder) {
    for (const Skin& skin : skins) {
        const std::string& icon = skin.iconName.empty() ? skin.name : skin.iconName;
        auto failure = savePicture(folder / (skin.name + ".png"), SKIN_SIZE,
                                   [&skin](Vec2 uv) { return Vec4(skin.pattern(pointAt(uv)).color, 1); });
        if (!failure) {
            failure = savePicture(folder / "preview" / (icon + ".png"), glm::ivec2(PREVIEW_SIZE),
                                  [&skin](Vec2 spot) { return previewAt(skin, spot); });
        }
        if (failure) return failure;
    }
    return std::nullopt;
}

}  // namespace
}  // namespace vrillo

int main(int argc, char** argv) {
    using namespace vrillo;
    if (argc != 2 || *argv[1] == '\0') {
        std::cerr << "usage: ballpainter FOLDER\n";
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ignored;
    std::filesystem::create_directories(folder / "preview", ignored);

    std::vector<std::future<std::optional<std::string>>> jobs;
    for (const auto family : {paintedSkins, natureSkins, sportsSkins, easterSkins}) {
        jobs.push_back(std::async(std::launch::async, paint, family(), folder));
    }
    std::optional<std::string> failure;
    for (auto& job : jobs) {
        auto outcome = job.get();
        if (!failure) failure = std::move(outcome);
    }
    if (!failure) return 0;
    std::cerr << "ballpainter: " << *failure << '\n';
    return 1;
}
