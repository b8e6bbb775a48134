/*
 * Writes output files and compares output paths. writeOutput looks at what the path leads to:
 * regular files and missing ones go through replaceWhole, other things through writeInto directly.
 * Failures end in fail, which throws with the path that was being written.
 */
#include "engine/base/output_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace vrillo {
namespace fs = std::filesystem;
namespace {

/// As many links as the system follows before it gives up.
constexpr int MOST_LINKS = 40;

[[noreturn]] void fail(const fs::path& path, const std::string& cause) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), cause));
}

/// Where a link that leads nowhere yet would lead.
fs::path danglingTarget(const fs::path& path) {
    fs::path target = path;
    std::error_code error;
    for (int links = 0; fs::is_symlink(target, error); ++links) {
        // Links that point at each other would otherwise keep this loop going for ever.
        if (links == MOST_LINKS) fail(path, std::strerror(ELOOP));
        const fs::path next = fs::read_symlink(target, error);
        if (error) fail(path, error.message());
        // A relative link counts from the folder that holds the link, not from the working
        // directory.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

/// False with `errno` set.
bool writeInto(const fs::path& path, ByteView content) {
    std::ofstream out(path, std::ios::binary);
    out << asText(content);
    out.close();
    return !out.fail();
}

// The content goes to a `.part` file first, so a failed write leaves the old file as it was. Being
// in the same folder, that file can be renamed over the old one without crossing file systems.
void replaceWhole(const fs::path& path, ByteView content) {
    std::error_code error;
    // An error here is not reported by itself: if the folder is missing, opening the partial file
    // fails and gives the cause.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    const fs::path partial = path.string() + ".part";
    if (writeInto(partial, content)) {
        fs::rename(partial, path, error);
    } else {
        error.assign(errno, std::generic_category());
    }
    if (!error) return;
    // Taken before the clean-up, because remove overwrites the error.
    const std::string cause = error.message();
    fs::remove(partial, error);
    fail(path, cause);
}

}  // namespace

void writeOutput(const fs::path& path, ByteView content) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_regular_file(status)) {
        // The rename must hit the real file; on the link's own path it would replace the link.
        replaceWhole(fs::canonical(path), content);
    } else if (!fs::exists(status)) {
        replaceWhole(danglingTarget(path), content);
    } else if (!writeInto(path, content)) {
        fail(path, std::strerror(errno));
    }
}

bool sameFile(const fs::path& first, const fs::path& second) {
    std::error_code error;
    if (fs::exists(first, error) && fs::exists(second, error)) return fs::equivalent(first, second, error);
    // Resolves links in the part of the path that exists and tidies the rest, so files not made
    // yet can be compared by path.
    const fs::path one = fs::weakly_canonical(fs::absolute(first), error);
    if (error) return false;
    const fs::path other = fs::weakly_canonical(fs::absolute(second), error);
    return !error && one == other;
}

}  // namespace vrillo
