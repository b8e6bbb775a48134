#include "engine/video/video_decoder.h"

#include <dlfcn.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {
namespace {

using OpenVideo = decltype(&vrilloOpenVideo);

/// The module is never unloaded: the decoders' code lies in it.
OpenVideo loadModule() {
    const auto path = builtinDir().parent_path().parent_path() / "lib" / "vrillo_video.so";
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (module != nullptr) return reinterpret_cast<OpenVideo>(dlsym(module, "vrilloOpenVideo"));
    logError("Videos cannot be played: {}", dlerror());
    return nullptr;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& file) {
    if (!fileExists(file)) return nullptr;
    static const OpenVideo openVideo = loadModule();
    return std::unique_ptr<VideoDecoder>(openVideo != nullptr ? openVideo(file.c_str()) : nullptr);
}

}  // namespace vrillo
