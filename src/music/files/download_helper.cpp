/*
 * Fetches songs and texts by request and picks background pictures from the built-in files. Song
 * files pass through storeSongFile, which checks their content before it writes and names the
 * outcome. The downloads in downloadx share one retry count, which also goes into the choice of
 * the server, so the address is worked out anew on each attempt. The member coroutines take their
 * strings and callbacks by value, since they may run on after the caller's arguments are gone.
 */
#include "music/files/download_helper.h"

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "core/settings/remote_config.h"
#include "core/util/load_from_path.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/net/request.h"
#include "engine/net/url.h"
#include "music/files/song_file_check.h"

namespace vrillo {
namespace fs = std::filesystem;
namespace {

constexpr int MAX_RETRIES = 6;
constexpr int BACKGROUND_PICTURES = 5;

struct Retries {
    int count = 0;
};

/// A server without a scheme is a folder, counted from that of the built-in files.
std::string serverAddress() {
    const std::string server = RemoteConfig::getInstance().getParseURL(DownloadHelper::RetryCount());
    if (server.empty()) return {};
    return Url::scheme(server).empty() ? Url::fromPath(builtinDir() / server) : server;
}

// Nothing is put between the two, so a separator has to come from the server address.
std::string songAddress(const std::string& name) {
    const std::string server = serverAddress();
    return server.empty() ? server : server + Url::encodePath(name);
}

/// Whether the address is that of a file on this machine whose folder cannot be read. A file missing from a folder that
/// can be read is not.
bool folderIsUnreadable(const std::string& address) {
    const auto path = Url::toPath(address);
    // AT_EACCESS tests the rights of the effective user, which are the ones a read would use. A
    // folder that does not exist fails the test as well, while an address without a path gives
    // false.
    return path && faccessat(AT_FDCWD, path->parent_path().c_str(), R_OK | X_OK, AT_EACCESS) != 0;
}

bool store(const Request& request, const fs::path& filePath) {
    if (request.ok()) return writeFile(filePath, request.body());
    logError("Download error: {}", request.error());
    return false;
}

/// Whether the file holds these bytes already. Only a regular file of their size is read.
bool holdsAlready(const fs::path& filePath, ByteView bytes) {
    std::error_code error;
    if (!fs::is_regular_file(filePath, error) || fs::file_size(filePath, error) != bytes.size() || error) return false;
    const auto stored = readFile(filePath);
    return stored && std::ranges::equal(*stored, bytes);
}

// The content is checked before anything is written, so an unplayable download never replaces a
// file that is already there.
DownloadHelper::Fetched storeSongFile(const Request& request, const std::string& address, const fs::path& filePath) {
    using enum DownloadHelper::Fetched;
    if (!request.ok()) {
        logError("Download error: {}", request.error());
        return folderIsUnreadable(address) ? Unreadable : Unavailable;
    }
    if (!SongFileCheck::isPlayable(filePath, request.body())) {
        logError("{} is no playable {} file, and is not stored", address, filePath.extension().string());
        return Unavailable;
    }
    // Written again, a copy that is whole would fail on a full disk.
    if (holdsAlready(filePath, request.body())) return Stored;
    const std::error_code error = writeFileOrError(filePath, request.body());
    if (!error) return Stored;
    return isTooManyFiles(error) ? TooManyFiles : Unwritable;
}

// Polls once a frame until the request ends, and reports only when the body has changed size. The
// last condition keeps the body of a failed request from counting as progress. Both references
// must outlive the coroutine; downloadx holds them while it waits.
Routine follow(const Request& request, const DownloadHelper::OnProgress& onProgress) {
    for (std::size_t seen = 0; !request.done();) {
        co_await nextFrame();
        const std::size_t received = request.body().size();
        const bool moved = std::exchange(seen, received) != received;
        if (moved && onProgress && (request.ok() || !request.done())) onProgress(request.progress());
    }
}

}  // namespace

// Returned by reference, so that downloadx can raise the shared count through it.
int& DownloadHelper::RetryCount() {
    return state<Retries>().count;
}

std::string DownloadHelper::StreamingURL(const std::string& name) {
    const auto path = pathInside(builtinDir(), name);
    return path ? Url::fromPath(*path) : "";
}

std::optional<fs::path> DownloadHelper::libraryFolder() {
    // Normalizing keeps a trailing slash, and with it the last folder: /a/songs/ gives /a/songs,
    // while /a/songs gives /a.
    const auto address = Url::toPath(serverAddress());
    // The folder that a file's name is put after.
    return address ? std::optional(address->lexically_normal().parent_path()) : std::nullopt;
}

Routine DownloadHelper::downloadConfigTextFile(std::string name, OnCompleteString onComplete) {
    const Request request = Request::get(StreamingURL(name));
    co_await request;
    if (!request.ok()) logError("Download error: {}", request.error());
    // Called after a failure too, with whatever text the request holds.
    onComplete(request.text());
}

Routine DownloadHelper::GetFromStreamingPath(std::string name, fs::path filePath, OnFetched onComplete) {
    co_await seconds(START_DELAY);
    logInfo("get file stream:{}", name);
    const std::string address = StreamingURL(name);
    const Request request = Request::get(address);
    co_await request;
    const Fetched outcome = storeSongFile(request, address, filePath);
    if (outcome == Fetched::Stored) logInfo("GetFromStreamingPath complete to {}", filePath.string());
    onComplete(outcome);
}

Routine DownloadHelper::LoadBGImage(std::function<void(Sprite)> onDone) {
    const auto path = builtinDir() / fmt::format("bgs{}.png", Random::range(1, BACKGROUND_PICTURES + 1));
    return Utils::loadFromPath(TypeDownload::Image, path, [onDone = std::move(onDone)](LoadedFile file) {
        // Without a picture, onDone is not called at all.
        if (!file.picture.empty()) onDone(SpriteFromTexture2D(std::move(file.picture)));
    });
}

Sprite DownloadHelper::SpriteFromTexture2D(Picture picture) {
    return Sprite::of(std::move(picture));
}

Routine DownloadHelper::downloadTextFile(std::string url, fs::path filePath, OnCompleteString onComplete) {
    const Request request = Request::get(url);
    co_await request;
    // A failed request and a failed write both end in an empty string.
    onComplete(store(request, filePath) ? request.text() : std::string());
}

Routine DownloadHelper::download(std::string name, fs::path filePath, OnFetched onComplete) {
    return downloadx(std::move(name), std::move(filePath), {}, std::move(onComplete));
}

Routine DownloadHelper::downloadx(std::string name, fs::path filePath, OnProgress onProgress, OnFetched onComplete) {
    // Each retry raises the shared count, and nothing here resets it. Starting from 0 with no
    // other download running, the attempts at counts 0 to 5 may be repeated and the one at 6 is
    // final, which makes seven at most.
    for (;; ++RetryCount()) {
        co_await seconds(START_DELAY);
        const std::string address = songAddress(name);
        logInfo("download start:{}", address);
        const Request request = Request::get(address);
        co_await follow(request, onProgress);

        const bool mayRetry = RetryCount() < MAX_RETRIES;
        // Goes round again before storeSongFile can log an error and name an outcome that is not
        // final.
        if (mayRetry && !request.ok()) continue;
        const Fetched outcome = storeSongFile(request, address, filePath);
        // An unplayable body or a failed write is retried as well.
        if (mayRetry && outcome != Fetched::Stored) continue;
        if (outcome == Fetched::Stored) logInfo("Download complete to {}", filePath.string());
        onComplete(outcome);
        co_return;
    }
}

}  // namespace vrillo
