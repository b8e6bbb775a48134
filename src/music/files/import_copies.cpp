#include "music/files/import_copies.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace vrillo {
namespace fs = std::filesystem;
namespace {

constexpr std::array<std::string_view, 2> SONG_FILES{".mp3", ".mid"};
/// Of a write cut short, of the analysis's plain note file, of a stored file set aside.
constexpr std::array<std::string_view, 3> LEFTOVERS{".part", ".plain", ".damaged"};

bool isOneOf(std::span<const std::string_view> extensions, const fs::path& name) {
    return std::ranges::find(extensions, name.extension().string()) != extensions.end();
}

/// The imported song whose file a name in the data folder is or was to be: "SongLocal_1001" for
/// "SongLocal_1001.mid.plain"; nothing for a name of another kind.
std::optional<std::string> importOf(fs::path name) {
    while (isOneOf(LEFTOVERS, name)) name.replace_extension();
    if (!isOneOf(SONG_FILES, name)) return std::nullopt;
    std::string stem = name.stem().string();
    const std::string_view prefix = SongData::IMPORTED_ID_PREFIX;
    const bool numbered = stem.size() > prefix.size() && stem.starts_with(prefix) &&
                          stem.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    return numbered ? std::optional(std::move(stem)) : std::nullopt;
}

/// Until then its `file` is the picked file's path; from then on its files are named after its `mp3`.
bool isConverted(const SongData& song) {
    return song.file == song.mp3;
}

bool hasFilesNamed(const SongData::Slots& slots, std::string_view stem) {
    return std::ranges::any_of(slots,
                               [&](const SongRef& song) { return song && isConverted(*song) && song->mp3 == stem; });
}

bool isPicked(const SongData::Slots& slots, const fs::path& path) {
    return std::ranges::any_of(slots, [&](const SongRef& song) {
        std::error_code unlike;
        return song && !isConverted(*song) && fs::equivalent(song->file, path, unlike);
    });
}

/// Of the files named after an imported song, those that `isStray` picks out by the song's name.
void removeWhere(const SongData::Slots& slots, const std::function<bool(std::string_view)>& isStray) {
    if (dataDir().empty()) return;
    std::error_code error;
    std::vector<fs::path> stray;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir(), error)) {
        const auto song = importOf(entry.path().filename());
        std::error_code unknown;
        if (!song || !isStray(*song) || fs::is_directory(entry.symlink_status(unknown))) continue;
        if (!isPicked(slots, entry.path())) stray.push_back(entry.path());
    }
    for (const fs::path& path : stray) {
        if (fs::remove(path, error)) {
            logInfo("Removed {}, which belongs to no imported song of the list", path.string());
        } else if (error) {
            logWarning("Cannot remove {}: {}", path.string(), error.message());
        }
    }
}

}  // namespace

void ImportCopies::removeOf(const SongData& gone, const SongData::Slots& slots) {
    removeWhere(slots, [&](std::string_view song) { return song == gone.mp3 && !hasFilesNamed(slots, song); });
}

void ImportCopies::removeUnlisted(const SongData::Slots& slots) {
    removeWhere(slots, [&](std::string_view song) { return !hasFilesNamed(slots, song); });
}

}  // namespace vrillo
