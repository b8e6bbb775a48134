#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrillo {

/// The content of the built-in "config_path.txt".
struct ConfigPath {
    /// A promoted app.
    struct ItemAds {
        std::string comApk;
        /// Its picture among the built-in files.
        std::string image;
    };

    /// Base addresses of the song servers.
    std::vector<std::string> server;
    std::vector<ItemAds> ads;

    /// Missing members stay empty. A text that cannot be read is logged and gives nothing.
    static std::optional<ConfigPath> fromJson(std::string_view text);
};

}  // namespace vrillo
