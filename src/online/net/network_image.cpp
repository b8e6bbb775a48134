/*
 * Puts a picture from the web into the sprite of the neighbouring `Image`, using the network only
 * when the data folder has no file of that name. `load` chooses between the alternative sprite
 * alone, the kept file, and the alternative sprite followed by a queued download. One queue serves
 * all components, and its next download waits until the current one reports its end.
 */
#include "online/net/network_image.h"

#include <utility>

#include "core/dialogs/action_queue.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/net/request.h"
#include "engine/ui/image.h"

namespace vrillo {
namespace {

struct Downloads {
    ActionQueue downloadQueue;
};

}  // namespace

void NetworkImage::load(NetworkImageData data) {
    data_ = std::move(data);
    const auto file = cachedFile();
    if (data_.url.empty() || !file) return loadAlternativeAvatar();
    if (fileExists(*file)) return loadTextureFromDownloadedFile(*file);
    // Shown first, so that the object has a picture while the download waits its turn, and keeps
    // it if none comes.
    loadAlternativeAvatar();
    downloadAvatarFromNetwork(*file);
}

void NetworkImage::clearQueue() {
    state<Downloads>().downloadQueue.clear();
}

Routine NetworkImage::download(std::string url, std::filesystem::path file, OnPicture onComplete) {
    logInfo("start download image from url = {}", url);
    const Request request = Request::get(url);
    co_await request;
    std::optional<Picture> picture = request.ok() ? Picture::decode(request.body()) : std::nullopt;
    if (!picture) {
        logInfo("download error");
    } else if (picture->savePng(file)) {
        logInfo("download finished and succeed: {}", file.string());
    }
    // Runs after a failure too, with nothing in it, because the queue's turn ends through this
    // call. A picture that could not be saved is still handed over.
    onComplete(std::move(picture));
}

std::optional<std::filesystem::path> NetworkImage::cachedFile() const {
    const auto folder = data_.folder.empty() ? dataDir() : pathInside(dataDir(), data_.folder);
    return folder ? pathInside(*folder, data_.filename) : std::nullopt;
}

void NetworkImage::loadAlternativeAvatar() {
    if (!data_.alterImagePath.empty()) sibling<Image>()->sprite = Sprites::get(data_.alterImagePath);
}

void NetworkImage::loadTextureFromDownloadedFile(const std::filesystem::path& file) {
    logInfo("load downloaded avatar");
    if (auto picture = Picture::load(file)) return loadFromTexture(std::move(*picture));
    logInfo("load downloaded avatar error: load default avatar");
    loadAlternativeAvatar();
}

void NetworkImage::loadFromTexture(Picture picture) {
    sibling<Image>()->sprite = Sprite::of(std::move(picture));
}

void NetworkImage::downloadAvatarFromNetwork(const std::filesystem::path& file) {
    state<Downloads>().downloadQueue.enqueue(
        [self = Handle(this), url = data_.url, file](const Action& onDownloadComplete) {
            // The component went while it waited, so its turn is passed on without a download.
            if (!self) return onDownloadComplete();
            const auto show = [self, file, onDownloadComplete](std::optional<Picture> picture) {
                onDownloadComplete();
                // `load` may have run again in the meantime. A picture that belongs to an earlier
                // file is not shown.
                if (picture && self && self->cachedFile() == file) self->loadFromTexture(std::move(*picture));
            };
            // The game's routine and not the component's, so that the queue goes on whatever becomes of the component.
            Routines::start(Owner::game(), download(url, file, show));
        });
}

}  // namespace vrillo
