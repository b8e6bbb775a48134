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
std::optional<Container> readWhole(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Container content(size, 0);
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

}  // namespace

bool fileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<Bytes> readFile(const fs::path& path) {
    return readWhole<Bytes>(path);
}

std::optional<std::string> readTextFile(const fs::path& path) {
    return readWhole<std::string>(path);
}

bool writeFile(const fs::path& path, ByteView content) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);

    const fs::path partial = path.string() + ".part";
    std::ofstream out(partial, std::ios::binary);
    out << asText(content);
    out.close();
    if (out) {
        fs::rename(partial, path, error);
    } else {
        error.assign(errno, std::generic_category());
    }
    if (out && !error) return true;

    logError("Cannot write {}: {}", path.string(), error.message());
    fs::remove(partial, error);
    return false;
}

std::optional<fs::path> pathInside(const fs::path& folder, std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative(name);
    if (relative.is_absolute()) return std::nullopt;
    for (const fs::path& step : relative) {
        if (step == "..") return std::nullopt;
    }
    return folder / relative;
}

const fs::path& builtinDir() {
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
