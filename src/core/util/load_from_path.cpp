/*
 * Reads a file as a picture, a clip or plain bytes inside a `Job`, and hands the result to a
 * callback.
 */
#include "core/util/load_from_path.h"

#include "engine/base/job.h"
#include "engine/base/log.h"

namespace vrillo {
namespace {

LoadedFile read(TypeDownload type, const std::filesystem::path& path) {
    if (type == TypeDownload::Image) return {.picture = Picture::load(path).value_or(Picture())};
    if (type == TypeDownload::Audio) return {.clip = AudioClip::fromMp3(path)};
    return {.bytes = readFile(path).value_or(Bytes())};
}

}  // namespace

// The path is taken by value because the routine goes on after the caller's own string may be
// gone. `take` has to follow `co_await`, which waits for the job's result.
Routine Utils::loadFromPath(TypeDownload type, std::filesystem::path path, std::function<void(LoadedFile)> callback) {
    logInfo("Pah File {}", path.string());
    Job<LoadedFile> reading([type, path](const std::stop_token&) { return read(type, path); });
    co_await reading;
    callback(reading.take());
}

}  // namespace vrillo
