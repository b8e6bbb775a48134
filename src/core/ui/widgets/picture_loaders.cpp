#include "core/ui/widgets/picture_loaders.h"

#include "engine/base/files.h"
#include "engine/base/job.h"
#include "engine/ui/image.h"

namespace vrillo {

Routine PictureLoader::loadPicture() {
    const auto path = pathInside(builtinDir(), imageName);
    if (!path) co_return;
    Job<Picture> job([file = *path](const std::stop_token&) { return Picture::load(file).value_or(Picture()); });
    co_await job;
    Picture picture = job.take();
    if (picture.empty()) co_return;
    loaded = true;
    img->color = WHITE;
    img->sprite = Sprite::of(std::move(picture));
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
    if (loaded) img->object()->setActive(true);
}

void SpriteLoader::onStart() {
    if (!img) img = sibling<Image>();
    img->color = BLACK;
    loaded = false;
    startRoutine(loadPicture());
}

}  // namespace vrillo
