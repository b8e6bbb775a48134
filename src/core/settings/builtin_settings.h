#pragma once

#include <string>

#include "engine/base/files.h"

namespace vrillo {

/// What a key is derived from. Never logged.
struct KeyMaterial {
    std::string passPhrase;
    Bytes salt;
};

/// The values of the build, from "settings.json" among the built-in files.
struct BuiltinSettings {
    /// Web addresses; empty while there is no such page.
    std::string storePage;
    std::string moreGamesPage;
    std::string privacyPage;
    /// The app store that has the pages of the promoted apps.
    std::string appStoreHost;
    /// For the note files of imported songs.
    KeyMaterial songKey;
    KeyMaterial contentKey;
    /// The backend's accounts have passwords made with it. Never logged.
    std::string passwordPrefix;
    /// A geo-IP service that answers the path "/jsonp"; empty for none.
    std::string regionServiceUrl;
    /// The address of the vocabulary by whose marker a reachable web page is known.
    std::string schemaVocabulary;
    std::string appId;
};

/// Read once; safe to call from any thread. Throws `std::runtime_error` when the file is missing or damaged.
const BuiltinSettings& builtinSettings();

}  // namespace vrillo
