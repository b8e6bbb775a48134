/*
 * Loads a picture for two components that differ in how they wait: one hides the image's object,
 * the other leaves it black. Both rely on `loaded`, which becomes true only for a picture that is
 * not empty.
 */
#include "core/ui/widgets/picture_loaders.h"

#include "core/util/load_from_path.h"
#include "engine/base/files.h"
#include "engine/ui/image.h"

namespace vrillo {

Routine PictureLoader::loadPicture() {
    const auto path = pathInside(builtinDir(), imageName);
    if (!path) co_return;
    const Routine loading = Utils::loadFromPath(TypeDownload::Image, *path, [this](LoadedFile file) {
        if (file.picture.empty()) return;
        loaded = true;
        // Replaces the black set by `onStart`.
        img->color = WHITE;
        img->sprite = Sprite::of(std::move(file.picture));
    });
    co_await loading;
}

void LogoLoader::onCreate() {
    if (!loaded) startRoutine(LoadImageAsync());
}

void LogoLoader::onStart() {
    img->color = BLACK;
    img->object()->setActive(false);
}

Routine LogoLoader::LoadImageAsync() {
    co_await nextFixedStep();
    co_await loadPicture();
    // After a failed load the object stays hidden.
    if (loaded) img->object()->setActive(true);
}

void SpriteLoader::onStart() {
    if (!img) img = sibling<Image>();
    img->color = BLACK;
    loaded = false;
    startRoutine(loadPicture());
}

}  // namespace vrillo
