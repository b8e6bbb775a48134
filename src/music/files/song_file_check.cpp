/*
 * Judges whether a stored song file can be played and what a file picked for import is. `examine`
 * compares the file's present identity with the one kept from its last pass, and looks at the
 * content only when they differ. A failed check is then weighed against the process's descriptor
 * limit, because a shortage of descriptors makes a good file look bad. `isPlayable` judges bytes
 * already in memory and uses neither the kept passes nor that limit.
 */
#include "music/files/song_file_check.h"

#include <cerrno>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/mp3.h"
#include "engine/audio/mp3_frames.h"
#include "engine/base/state.h"
#include "music/notes/song_model.h"

namespace vrillo {
namespace {

constexpr const char* NOTE_FILE = ".mid";
constexpr const char* AUDIO_FILE = ".mp3";
/// Descriptors that must be left for a failed check to count: more than other threads take at once.
constexpr rlim_t SPARE_FILES = 8;

// The size is tested first, so that an oversized file is never parsed. A standard exception from
// the parser means that the notes give no course.
bool givesACourse(ByteView bytes) {
    if (bytes.size() > SongModel::Song::MAX_NOTE_FILE_BYTES) return false;
    try {
        SongModel::Song::fromNoteFile(bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// What changes whenever a file is written or replaced.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;

    bool operator==(const Identity&) const = default;
};

// A link counts as the file it leads to; a folder, a pipe or a missing file gives nothing. The
// time is kept in nanoseconds, so that a rewrite to the same size within one second can still
// show: 5 s and 7 ns become 5,000,000,007.
std::optional<Identity> identityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    constexpr std::int64_t NANOSECONDS = 1'000'000'000;
    return Identity{status.st_dev, status.st_ino, status.st_size,
                    status.st_mtim.tv_sec * NANOSECONDS + status.st_mtim.tv_nsec};
}

/// The stored files that have passed, by path.
struct Passed {
    std::map<std::string, Identity> files;
};

bool check(const std::filesystem::path& path, const Identity& identity) {
    if (path.extension() == AUDIO_FILE) return Mp3Frames::runWhole(path) && Mp3Decoder::beginsWithAudio(path);
    if (path.extension() == NOTE_FILE &&
        static_cast<std::uintmax_t>(identity.size) > SongModel::Song::MAX_NOTE_FILE_BYTES) {
        return false;
    }
    // A failed read counts as a failed check, which is why `examine` asks about descriptors
    // afterwards.
    const auto bytes = readFile(path);
    return bytes && SongFileCheck::isPlayable(path, *bytes);
}

/// Nothing when they cannot be counted.
std::optional<rlim_t> openFiles(std::error_code& error) {
    // The count includes the descriptor that the iterator itself holds while it reads the folder.
    rlim_t count = 0;
    for (std::filesystem::directory_iterator each("/proc/self/fd", error), end; !error && each != end;
         each.increment(error)) {
        ++count;
    }
    return error ? std::nullopt : std::optional(count);
}

}  // namespace

bool SongFileCheck::isPlayable(const std::filesystem::path& name, ByteView bytes) {
    if (name.extension() == NOTE_FILE) return givesACourse(bytes);
    if (name.extension() == AUDIO_FILE) return Mp3Frames::runWhole(bytes) && Mp3Decoder::beginsWithAudio(bytes);
    return true;
}

SongFileCheck::Verdict SongFileCheck::examine(const std::filesystem::path& path) {
    const auto identity = identityOf(path);
    if (!identity) return Verdict::Unplayable;
    auto& passed = state<Passed>().files;
    if (const auto found = passed.find(path.string()); found != passed.end() && found->second == *identity) {
        return Verdict::Playable;
    }
    if (!check(path, *identity)) return mayOpenMoreFiles(path) ? Verdict::Unplayable : Verdict::TooManyFiles;
    // The identity dates from before the check, so a file replaced meanwhile will not match it and
    // is checked again. Failures are not kept.
    passed.insert_or_assign(path.string(), *identity);
    return Verdict::Playable;
}

bool SongFileCheck::mayOpenMoreFiles(const std::filesystem::path& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Another reason, such as a missing permission, concerns the file and not the descriptors, so
    // it gives true.
    if (file < 0) return !isTooManyFiles(std::error_code(errno, std::generic_category()));
    std::error_code error;
    const auto open = openFiles(error);
    ::close(file);
    rlimit limit{};
    // Listing the open files takes a descriptor too, and may fail for want of one.
    if (isTooManyFiles(error)) return false;
    if (!open || getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    // With a limit of 1024, a count of 1016 still passes and 1017 does not.
    return *open + SPARE_FILES <= limit.rlim_cur;
}

SongFileCheck::Picked SongFileCheck::whatIsPicked(const std::filesystem::path& path) {
    // Without waiting for a writer, should the path be a pipe.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Picked::Missing;
        return isTooManyFiles(std::error_code(errno, std::generic_category())) ? Picked::TooManyFiles
                                                                               : Picked::Unreadable;
    }
    struct stat status {};
    const bool regular = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    ::close(file);
    if (!regular) return Picked::OtherBytes;
    // Both calls are given the path, not the descriptor closed above, so their failure may come
    // from a shortage that arose since.
    if (Mp3Frames::beginsWithMusic(path) && Mp3Decoder::sampleRateOf(path)) return Picked::Mp3Music;
    return mayOpenMoreFiles(path) ? Picked::OtherBytes : Picked::TooManyFiles;
}

}  // namespace vrillo
