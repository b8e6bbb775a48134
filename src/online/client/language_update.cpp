/*
 * Downloads the language files whose revision on the server is higher than the one stored in
 * Prefs. The periodic check asks for the list of revisions, and its reply starts a download for
 * each newer language. A revision is stored only once its text has arrived, so a failed download
 * is tried again at a later check.
 */
#include "online/client/language_update.h"

#include <chrono>

#include "core/app/game_system.h"
#include "core/localisation/varrel_localization.h"
#include "core/profile/user.h"
#include "core/settings/constant.h"
#include "core/util/stored_values.h"
#include "core/util/text.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "music/files/download_helper.h"
#include "online/client/parse_client.h"

namespace vrillo::LanguageUpdate {
namespace {

/// Local time, counted from the start of the year 1.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Calendar::localNow() - local_days(year(1) / January / 1)).count();
}

// Expects the upper-case code, so that the comparison and the later store use the same entry.
std::string revisionKey(const std::string& code) {
    return fmt::format("{}_{}", Constant::KEY_REVISION_LANGUAGE, code);
}

/// The code comes from a server and becomes a file name.
bool isPlainName(const std::string& code) {
    // Lower case is refused too, so the code has to go through asciiUpper first. "PT-BR" passes,
    // while "../EN" fails on the dot and the slash and so cannot lead out of the language folder.
    return !code.empty() && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_") == std::string::npos;
}

void applyLanguage(const std::string& code) {
    logInfo("set current language: {}", code);
    VarrelLocalizationLoader::LoadFromSource(code);
    VarrelLocalization::SetCurrentLanguage(code);
}

}  // namespace

void checkUpdateLanguageFile() {
    const std::int64_t lastCheck = StoredValues::getLong(Constant::KEY_LAST_TIME_GET_LANGUAGE);
    // A stored time exactly as old as the interval still waits. Both times follow the local clock,
    // so setting it back delays the next check.
    if (lastCheck < nowMs() - Config::TIME_TO_GET_UPDATE_LANGUAGE) updateLanguageFile();
}

void updateLanguageFile() {
    ParseClient::getLanguageRevision([](const Parse::LanguageResponse& response) {
        for (const auto& language : response.result) {
            const std::string code = asciiUpper(language.languageCode);
            if (Prefs::getInt(revisionKey(code)) < language.revision)
                loadNewLanguageFile(code, language.file.url, language.revision);
        }
        // Stored without waiting for the downloads. When the request fails this handler does not
        // run, so the old time stands and the next check asks again.
        StoredValues::setLong(Constant::KEY_LAST_TIME_GET_LANGUAGE, nowMs());
    });
}

void loadNewLanguageFile(const std::string& languageCode, const std::string& url, int revision) {
    const std::string code = asciiUpper(languageCode);
    if (!isPlainName(code)) return logError("request language error: {} is no language code", code);

    const auto target = dataDir() / Constant::LOCALIZATION_FOLDER / (code + ".txt");
    logInfo("loadNewFileLanguage {} {}", code, url);
    GameSystem::instance()->startRoutine(
        DownloadHelper::downloadTextFile(url, target, [code, target, revision](const std::string& text) {
            // Leaves the stored revision as it was, so the language still counts as outdated.
            if (text.empty()) return;
            logInfo("loadNewLanguageFile complete: {}, file = {}", code, target.string());
            Prefs::setInt(revisionKey(code), revision);
            Prefs::save();
            // The code is in upper case here, so the player's languageCode matches only if it is
            // in upper case as well.
            if (code == User::main().languageCode) applyLanguage(code);
        }));
}

}  // namespace vrillo::LanguageUpdate
