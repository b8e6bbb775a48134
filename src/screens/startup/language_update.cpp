/*
 * Asks the backend for the revisions of the language files, downloads those that are newer than
 * the stored ones, and switches the running game over when the player's own language is among
 * them. The stored time of the last check decides whether a new one starts, the answer is walked
 * language by language, and a download's callback stores its revision. Times and revisions are
 * kept in the preferences, under one key for the time and one per language for the revisions.
 */
#include "screens/startup/language_update.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <string>

#include "core/app/game_system.h"
#include "core/localisation/varrel_localization.h"
#include "core/profile/user.h"
#include "core/settings/constant.h"
#include "core/util/text.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "music/files/download_helper.h"
#include "online/client/parse_client.h"

namespace vrillo::LanguageUpdate {
namespace {

/// Local time in milliseconds since the start of year 1.
std::int64_t now() {
    using namespace std::chrono;
    return milliseconds(Calendar::localNow() - local_days(year(1) / 1 / 1)).count();
}

std::string revisionKey(const std::string& code) {
    return fmt::format("{}_{}", Constant::KEY_REVISION_LANGUAGE, code);
}

void loadNewLanguageFile(const std::string& code, const std::string& url, int revision) {
    const auto target = pathInside(dataDir() / Constant::LOCALIZATION_FOLDER, code + ".txt");
    if (!target) return logError("request language error: \"{}\" is no language code", code);

    const auto onDownloaded = [code, revision, file = target->string()](const std::string& text) {
        // An empty text leaves the old revision in place, so the next check asks for this file
        // again.
        if (text.empty()) return;
        logInfo("loadNewLanguageFile complete: {}, file = {}", code, file);
        Prefs::setInt(revisionKey(code), revision);
        if (code != User::main().languageCode) return;
        logInfo("set current language: {}", code);
        VarrelLocalizationLoader::LoadFromSource(code);
        VarrelLocalization::SetCurrentLanguage(code);
    };
    GameSystem::instance()->startRoutine(DownloadHelper::downloadTextFile(url, *target, onDownloaded));
    logInfo("loadNewFileLanguage {} {}", code, url);
}

}  // namespace

void checkUpdateLanguageFile() {
    const std::string stored = Prefs::getString(Constant::KEY_LAST_TIME_GET_LANGUAGE, "0");
    // Stays 0 when the stored text is no number, which counts as a check long ago and so starts a
    // new one.
    std::int64_t last = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), last);
    if (last < now() - Config::TIME_TO_GET_UPDATE_LANGUAGE) updateLanguageFile();
}

void updateLanguageFile() {
    ParseClient::getLanguageRevision(useRevisions);
}

void useRevisions(const Parse::LanguageResponse& response) {
    for (const auto& language : response.result) {
        // In upper case, "en" and "EN" share one revision key and one file name.
        const std::string code = asciiUpper(language.languageCode);
        if (Prefs::getInt(revisionKey(code), 0) < language.revision)
            loadNewLanguageFile(code, language.file.url, language.revision);
    }
    Prefs::setString(Constant::KEY_LAST_TIME_GET_LANGUAGE, std::to_string(now()));
}

}  // namespace vrillo::LanguageUpdate
