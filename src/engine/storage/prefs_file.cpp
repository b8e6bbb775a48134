#include "engine/storage/prefs_file.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/net/url.h"

namespace vrillo {
namespace fs = std::filesystem;
namespace {

/// How long to wait for another program that is writing to the store.
constexpr int BUSY_TIMEOUT_MS = 250;
/// The longest name of the database's journal files, which must fit in the longest path that the file layer takes.
constexpr std::string_view JOURNAL_SUFFIX = "-journal";

PrefsFileError::Cause causeOf(sqlite3* database) {
    using enum PrefsFileError::Cause;
    const int code = sqlite3_errcode(database);
    // The system's error is kept only for these codes; with others it may be an old one.
    const bool systemFailed = code == SQLITE_CANTOPEN || code == SQLITE_IOERR;
    const int systemError = sqlite3_system_errno(database);
    if (systemFailed && (systemError == EMFILE || systemError == ENFILE)) return TooManyFiles;
    // The statements are fixed, so a plain error means that the table is not the one they were written for.
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR) return Damaged;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return InUse;
    return Surroundings;
}

[[noreturn]] void fail(sqlite3* database) {
    throw PrefsFileError(sqlite3_errmsg(database), causeOf(database));
}

/// The length of the folder's path as the database sees it, with links resolved.
std::size_t folderPathLength(const fs::path& file) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(file, error), error);
    return (error ? file : resolved).parent_path().string().size();
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr) != SQLITE_OK) fail(database);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    void bind(int index, const std::string& value) {
        sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is a row. After the last one the statement can be run again.
    bool step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) fail(database_);
        sqlite3_reset(statement_);
        return false;
    }

    std::string text(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return data != nullptr ? std::string(data, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    std::optional<PrefValue> value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement_, column));
            case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
            case SQLITE_TEXT: return text(column);
            default: return std::nullopt;
        }
    }

private:
    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

PrefsFile::PrefsFile(const fs::path& path, Access access) : database_(nullptr, sqlite3_close) {
    try {
        open(path, access);
    } catch (const PrefsFileError& error) {
        if (error.cause != PrefsFileError::Cause::Surroundings) throw;
        const std::size_t length = folderPathLength(path);
        const std::size_t longest = longestFolderPath(path.filename().string());
        if (length <= longest) throw;
        throw PrefsFileError(fmt::format("its folder's path has {} bytes, and may have at most {}", length, longest),
                             PrefsFileError::Cause::PathTooLong);
    }
}

void PrefsFile::open(const fs::path& path, Access access) {
    const bool writing = access == Access::ReadWrite;
    // Unless it is called immutable, a WAL database cannot even be read in a folder that takes no new files.
    const std::string address = Url::fromPath(path) + (writing ? "" : "?immutable=1");
    const int mode = writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &opened, mode | SQLITE_OPEN_URI, nullptr);
    database_.reset(opened);
    if (result != SQLITE_OK) fail(opened);
    if (!writing) return;

    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    run("PRAGMA synchronous=NORMAL; PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

std::size_t PrefsFile::longestFolderPath(std::string_view fileName) {
    const auto longestPath = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
    // Less the separator before the name.
    return longestPath - JOURNAL_SUFFIX.size() - fileName.size() - 1;
}

void PrefsFile::run(const char* sql) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(database_.get());
}

PrefValues PrefsFile::readAll() {
    Statement check(database_.get(), "PRAGMA integrity_check(1)");
    if (check.step() && check.text(0) != "ok") {
        throw PrefsFileError("its pages do not agree", PrefsFileError::Cause::Damaged);
    }

    PrefValues values;
    Statement rows(database_.get(), "SELECT key, value FROM prefs");
    while (rows.step()) {
        if (auto value = rows.value(1)) values.insert_or_assign(rows.text(0), std::move(*value));
    }
    return values;
}

void PrefsFile::write(const PrefValues& values, const PrefKeys& changed) {
    run("BEGIN IMMEDIATE");
    try {
        writeRows(values, changed);
        run("COMMIT");
    } catch (const PrefsFileError&) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    emptyJournal();
}

void PrefsFile::emptyJournal() {
    // The rows are safe in the journal already. What a checkpoint cannot move stays there for the next one.
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void PrefsFile::writeRows(const PrefValues& values, const PrefKeys& changed) {
    Statement store(database_.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    Statement erase(database_.get(), "DELETE FROM prefs WHERE key = ?1");
    for (const std::string& key : changed) {
        const auto entry = values.find(key);
        Statement& statement = entry != values.end() ? store : erase;
        statement.bind(1, key);
        if (entry != values.end()) std::visit([&](const auto& value) { store.bind(2, value); }, entry->second);
        statement.step();
    }
}

fs::path PrefsFile::setAside(const fs::path& path) {
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);

    fs::rename(path, aside, error);
    if (error) {
        throw PrefsFileError("it is damaged and cannot be set aside: " + error.message(),
                             PrefsFileError::Cause::Surroundings);
    }
    for (const char* journal : {"-wal", "-shm"}) fs::rename(path.string() + journal, aside + journal, error);
    return aside;
}

}  // namespace vrillo
