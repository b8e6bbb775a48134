#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vrillo {

class Image;

/// Puts a picture of the built-in files into an image, which is black until then. A missing file is not reported.
class PictureLoader : public Component {
public:
    Handle<Image> img;
    /// A file's name, such as "bgs1.png".
    std::string imageName;
    bool loaded = false;

protected:
    PictureLoader(std::string name, Handle<Image> image) : img(image), imageName(std::move(name)) {}
    Routine loadPicture();
};

/// Keeps the image's object hidden until the picture is there, so that must be another object than its own.
class LogoLoader : public PictureLoader {
public:
    LogoLoader(std::string name, Handle<Image> image) : PictureLoader(std::move(name), image) {}

    void onCreate() override;
    void onStart() override;

private:
    Routine LoadImageAsync();
};

/// Without an image given, it uses the one on its own object.
class SpriteLoader : public PictureLoader {
public:
    explicit SpriteLoader(std::string name, Handle<Image> image = {}) : PictureLoader(std::move(name), image) {}

    void onStart() override;
};

}  // namespace vrillo
