#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace vrillo {

struct NetworkImageData {
    std::string url;
    std::string filename;
    /// Within the data folder, with its trailing slash.
    std::string folder;
    /// The sprite shown while loading and on failure; empty for none.
    std::string alterImagePath;
};

/// Shows a picture from the web in the `Image` of its object. A picture is fetched once and kept in the data folder,
/// and all downloads take turns.
class NetworkImage : public Component {
public:
    using OnPicture = std::function<void(std::optional<Picture>)>;

    void load(NetworkImageData data);

    /// A running download is not stopped.
    static void clearQueue();
    /// Keeps the picture, if one comes, as a PNG file.
    static Routine download(std::string url, std::filesystem::path file, OnPicture onComplete);

    std::unique_ptr<Component> copy() const override { return std::make_unique<NetworkImage>(*this); }

private:
    /// Nothing when the names would lead outside the data folder.
    std::optional<std::filesystem::path> cachedFile() const;
    void loadAlternativeAvatar();
    void loadTextureFromDownloadedFile(const std::filesystem::path& file);
    void loadFromTexture(Picture picture);
    void downloadAvatarFromNetwork(const std::filesystem::path& file);

    NetworkImageData data_;
};

}  // namespace vrillo
