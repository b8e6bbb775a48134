#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace vrillo {

/// The pictures of a video file, one after the other. Its sound is not decoded.
class VideoDecoder {
public:
    /// Larger videos are scaled down to this, in pixels.
    static constexpr int LONGEST_SIDE = 640;

    /// Null for a file that holds no video. The first call loads the decoding module and its many libraries, which
    /// takes a while: call it off the main thread.
    static std::unique_ptr<VideoDecoder> open(const std::filesystem::path& file);

    virtual ~VideoDecoder() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Decodes the next picture and tells for how many seconds it is shown; nothing at the end.
    virtual std::optional<double> advance() = 0;
    /// The picture decoded last, as RGBA with the top row first.
    virtual void copyPixels(std::span<std::uint8_t> rgba) = 0;
    virtual bool rewind() = 0;
};

}  // namespace vrillo

/// All that the decoding module exports. The caller owns the result.
extern "C" vrillo::VideoDecoder* vrilloOpenVideo(const char* path);
