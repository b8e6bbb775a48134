/*
 * Reads "settings.json" from the built-in directory into a single `BuiltinSettings` that is kept
 * until the program ends. A file that cannot be read and one that cannot be parsed both end in a
 * `std::runtime_error` that names the path.
 */
#include "core/settings/builtin_settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace vrillo {
namespace {

// `at` throws for a missing member and `get` for one of the wrong type; `readSettings` catches
// both.
KeyMaterial readKeyMaterial(const nlohmann::json& entry) {
    return {entry.at("passPhrase").get<std::string>(), entry.at("salt").get<Bytes>()};
}

// Every member is required, so a page that does not exist still needs an entry with an empty text.
BuiltinSettings readSettings() {
    const auto path = builtinDir() / "settings.json";
    std::error_code readError;
    const auto text = readTextFile(path, readError);
    if (!text) throw std::runtime_error("Cannot read the settings in " + path.string() + ": " + readError.message());
    // Covers the parsing and the reading of members, so broken syntax and a missing entry give the
    // same message.
    try {
        const auto json = nlohmann::json::parse(*text);
        BuiltinSettings settings;
        settings.storePage = json.at("storePage").get<std::string>();
        settings.moreGamesPage = json.at("moreGamesPage").get<std::string>();
        settings.privacyPage = json.at("privacyPage").get<std::string>();
        settings.appStoreHost = json.at("appStoreHost").get<std::string>();
        settings.songKey = readKeyMaterial(json.at("songKey"));
        settings.contentKey = readKeyMaterial(json.at("contentKey"));
        settings.appId = json.at("appId").get<std::string>();
        settings.passwordPrefix = json.at("passwordPrefix");
        settings.regionServiceUrl = json.at("regionServiceUrl");
        settings.schemaVocabulary = json.at("schemaVocabulary");
        return settings;
    } catch (const nlohmann::json::exception&) {
        // The parser's own message quotes the text, which holds the pass phrases.
        throw std::runtime_error("Missing or damaged settings in " + path.string());
    }
}

}  // namespace

const BuiltinSettings& builtinSettings() {
    // The language runs this initialiser once even when threads arrive together. If it throws, the
    // next call tries again.
    static const BuiltinSettings settings = readSettings();
    return settings;
}

}  // namespace vrillo
