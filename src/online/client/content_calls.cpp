/*
 * Fetches the song list, the shop products and the language revisions from the backend. A new song
 * list is merged into the shared one, saved as raw text and then announced through
 * onSongListChanged(). Product replies are only logged, and languages go to the caller's function.
 * The song list is requested directly, the other two through the sending queue.
 */
#include <exception>
#include <utility>

#include "core/profile/user.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"
#include "music/catalogue/song_data.h"
#include "online/client/parse_client.h"
#include "online/client/record_json.h"
#include "online/client/sending_queue.h"

namespace vrillo::ParseClient {
namespace {

using ParseConnection::sendRequest;

struct Events {
    Signal<> songListChanged;
};

void mergeSongList(const std::string& reply) {
    const std::vector<SongRef> newSongs = SongData::parseSongListFromServer(reply);
    logInfo("getSongListFromServer song count = {}", reply);
    logInfo("getSongListFromServer song count = {}", newSongs.size());
    // An empty reply must not wipe the songs already there or the saved list.
    if (newSongs.empty()) return;

    std::vector<SongRef>& songs = SongData::songList();
    // Drops the songs of the previous server list before the new ones are appended, or each
    // refresh would add them again. Local, device and built-in songs stay.
    std::erase_if(songs,
                  [](const SongRef& song) { return !song->isLocalSong() && !song->fromDevice && !song->fromBuiltin; });
    SongData::loadNewSongsCached();
    songs.insert(songs.end(), newSongs.begin(), newSongs.end());
    SongData::sortSongList();
    SongData::checkToReorderSongs();
    // Saved only after the merge, so a reply that makes it throw does not replace the last good
    // one.
    Prefs::setString("song_list_from_server", reply);
    Prefs::save();
    onSongListChanged()();
}

}  // namespace

Signal<>& onSongListChanged() {
    return state<Events>().songListChanged;
}

void getSongListFromServer() {
    logInfo("getSongListFromServer");
    std::string appVersion = VRILLO_VERSION;
    // The backend gets the version without dots: "1.2.3" is sent as "123".
    std::erase(appVersion, '.');
    sendRequest(User::main().isAdmin ? "getSongListForTesting" : "getSongList",
                {{"appVersion", appVersion}, {"bin_format", "true"}})
        .OnSuccess([](const std::string& reply) {
            // Parsing or merging may throw on a bad reply; the exception is caught here and logged
            // instead of leaving the reply handler.
            try {
                mergeSongList(reply);
            } catch (const std::exception& failure) {
                logError("getSongListFromServer: error:{}", failure.what());
            }
        })
        .OnError(logFailure("getSongListFromServer: reason = "));
}

void getIAPProducts() {
    // The backend has one list for Android and this one for every other platform.
    static constexpr const char* FUNCTION = "getIAPProductsForIOS";
    const auto send = [] {
        logInfo("{}", FUNCTION);
        return sendRequest(FUNCTION);
    };
    enqueue(
        send, [](const std::string& reply) { logInfo("getIAPProducts response = {}", reply); },
        logFailure("getIAPProducts: reason = "));
}

// The function runs only for a readable reply; an unreadable one or a failed request is just
// logged.
void getLanguageRevision(std::function<void(const Parse::LanguageResponse&)> onSuccess) {
    logInfo("getLanguageRevision");
    const auto onReply = [onSuccess = std::move(onSuccess)](const std::string& reply) {
        const auto languages = Parse::readResult<std::vector<Parse::LanguageResponse::Language>>(reply);
        if (!languages) return logError("request language error: {}", reply);
        onSuccess({*languages});
    };
    enqueue([] { return sendRequest("getLanguageRevision"); }, onReply, logFailure("getLanguageRevision: reason = "));
}

}  // namespace vrillo::ParseClient
