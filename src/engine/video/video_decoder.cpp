/*
 * Opens videos through a function looked up in a separately loaded module; a missing file or
 * function gives null.
 */
#include "engine/video/video_decoder.h"

#include "engine/base/files.h"
#include "engine/base/module.h"

namespace vrillo {

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& file) {
    if (!fileExists(file)) return nullptr;
    using OpenVideo = decltype(&vrilloOpenVideo);
    // Looked up once; a failed lookup is kept too.
    static const auto openVideo = reinterpret_cast<OpenVideo>(moduleFunction("vrillo_video", "vrilloOpenVideo"));
    return std::unique_ptr<VideoDecoder>(openVideo != nullptr ? openVideo(file.c_str()) : nullptr);
}

}  // namespace vrillo
