#include "core/settings/config_path.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace vrillo {

std::optional<ConfigPath> ConfigPath::fromJson(std::string_view text) {
    using Json = nlohmann::json;
    try {
        const Json json = Json::parse(text);
        ConfigPath config;
        config.server = json.value("server", config.server);
        for (const Json& item : json.value("ads", Json::array())) {
            config.ads.push_back({item.value("comApk", ""), item.value("image", "")});
        }
        return config;
    } catch (const Json::exception& error) {
        logError("Cannot read the configuration file: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace vrillo
