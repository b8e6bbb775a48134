/*
 * Reads and writes whole files, reporting failures as empty results or error codes, and works out
 * the folders that the game uses. The public readers share one template, and writing goes through
 * a partial file that replaces the target only once complete. The data folder is kept in `state`,
 * while the built-in one is derived from the program's own location on first use.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/state.h"

namespace vrillo {
namespace fs = std::filesystem;
namespace {

struct DataFolder {
    fs::path path;
};

template <class Container>
std::optional<Container> readWhole(const fs::path& path, std::error_code& error) {
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    // Parentheses matter: braces would ask a byte vector for a list of two elements. An empty file
    // gives an empty container, not nothing.
    Container content(size, 0);
    std::ifstream in(path, std::ios::binary);
    // Also fails when the file could not be opened, as a stream that never opened reads nothing.
    if (!in.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) {
        // A file that has shrunk since fails without a system error.
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
        return std::nullopt;
    }
    return content;
}

}  // namespace

bool fileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<Bytes> readFile(const fs::path& path) {
    std::error_code ignored;
    return readWhole<Bytes>(path, ignored);
}

std::optional<Bytes> readFile(const fs::path& path, std::error_code& error) {
    return readWhole<Bytes>(path, error);
}

std::optional<std::string> readTextFile(const fs::path& path) {
    std::error_code ignored;
    return readWhole<std::string>(path, ignored);
}

std::optional<std::string> readTextFile(const fs::path& path, std::error_code& error) {
    return readWhole<std::string>(path, error);
}

bool writeFile(const fs::path& path, ByteView content) {
    // An error code is true when it holds an error, hence the negation.
    return !writeFileOrError(path, content);
}

std::error_code writeFileOrError(const fs::path& path, ByteView content) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);

    // Lies in the target's own folder, so the rename stays within one file system and can replace
    // the target in one step.
    const fs::path partial = path.string() + ".part";
    std::ofstream out(partial, std::ios::binary);
    out << asText(content);
    // Closing flushes what is still buffered, so a full disk may show only now; it must come
    // before the stream is tested and the file renamed.
    out.close();
    if (out) {
        fs::rename(partial, path, error);
    } else {
        // A stream may fail without a system error, and that must still read as a failure.
        error.assign(errno != 0 ? errno : EIO, std::generic_category());
    }
    if (out && !error) return {};

    logError("Cannot write {}: {}", path.string(), error.message());
    std::error_code ignored;
    fs::remove(partial, ignored);
    return error;
}

bool isTooManyFiles(const std::error_code& error) {
    return error == std::errc::too_many_files_open || error == std::errc::too_many_files_open_in_system;
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view name) {
    // The system would end the path at a NUL and so open another file than the one named.
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative(name);
    // Joining an absolute path to the folder would discard the folder.
    if (relative.is_absolute()) return std::nullopt;
    for (const fs::path& step : relative) {
        // Compares whole steps, so "a..b" passes, while "maps/../x" is refused although it would
        // stay inside.
        if (step == "..") return std::nullopt;
    }
    return folder / relative;
}

const fs::path& builtinDir() {
    // On Linux this link names the running program: /opt/game/bin/vrillo leads to
    // /opt/game/share/vrillo. It throws if the link cannot be resolved.
    static const fs::path folder = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share" / "vrillo";
    return folder;
}

const fs::path& dataDir() {
    return state<DataFolder>().path;
}

void setDataDir(fs::path folder) {
    state<DataFolder>().path = std::move(folder);
}

}  // namespace vrillo
