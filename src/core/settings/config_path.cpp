/*
 * Turns the JSON text of the configuration into a `ConfigPath`, with the record lines naming the
 * members that `JsonRecord` handles.
 */
#include "core/settings/config_path.h"

#include "core/util/json_record.h"
#include "engine/base/log.h"

namespace vrillo {

VRILLO_JSON_RECORD(ConfigPath::ItemAds, comApk, image);
VRILLO_JSON_RECORD(ConfigPath, server, ads);

std::optional<ConfigPath> ConfigPath::fromJson(std::string_view text) {
    auto config = JsonRecord::read<ConfigPath>(text);
    if (!config) logError("The configuration file is missing or damaged");
    return config;
}

}  // namespace vrillo
