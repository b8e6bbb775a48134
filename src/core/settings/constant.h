#pragma once

#include <cstdint>
#include <string>

namespace vrillo {

struct BuiltinSettings;

namespace Config {

/// Milliseconds between two checks for newer language files.
inline constexpr std::int64_t TIME_TO_GET_UPDATE_LANGUAGE = 86'400'000;

}  // namespace Config

struct Constant {
    static constexpr const char* LOCALIZATION_FOLDER = "Localization";
    static constexpr const char* KEY_LAST_TIME_GET_LANGUAGE = "KEY_LAST_TIME_GET_LANGUAGE";
    static constexpr const char* KEY_REVISION_LANGUAGE = "KEY_REVISION_LANGUAGE";

    static void initPlatformBaseConstants(const BuiltinSettings& settings);
    static const Constant& get();

    std::string APP_ID;
    // These stay empty where the game is in no store.
    std::string STORE_ID;
    std::string STORE_URL;
    std::string LINK_SHARE;
};

}  // namespace vrillo
