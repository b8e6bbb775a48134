#pragma once

#include <filesystem>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/render/picture.h"
#include "engine/routines/routine.h"

namespace vrillo {

enum class TypeDownload { Image, Audio, File };

/// Only the field of the type that was asked for is filled, and none when the file could not be read as that.
struct LoadedFile {
    Picture picture;
    ClipRef clip;
    Bytes bytes;
};

namespace Utils {

/// Reads and decodes a local file off the main thread. Audio is MPEG audio.
Routine loadFromPath(TypeDownload type, std::filesystem::path path, std::function<void(LoadedFile)> callback);

}  // namespace Utils

}  // namespace vrillo
