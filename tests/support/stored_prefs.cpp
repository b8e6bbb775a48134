/*
 * Opens the preference store's file read-only for a single lookup and closes it again. The lookup
 * filters by stored type, so a key that is absent or holds another type gives an empty result, as
 * does a failed open or a locked database.
 */
#include "support/stored_prefs.h"

#include <memory>

#include <sqlite3.h>

namespace vrillo {
namespace {

/// `read` of the value of `key` when it has the type that SQLite names `type`.
template <typename Read>
auto readStored(const std::filesystem::path& store, const std::string& key, const char* type, Read read)
    -> std::optional<decltype(read(nullptr))> {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(store.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the status is looked at, because SQLite can hand out a connection to be closed
    // even when opening fails.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (status != SQLITE_OK) return std::nullopt;
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(opened, "SELECT value FROM prefs WHERE key = ? AND typeof(value) = ?", -1, &prepared, nullptr);
    // Declared after `database` and so finalised first; `sqlite3_close` refuses a connection that
    // still has statements.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> query(prepared, sqlite3_finalize);
    sqlite3_bind_text(prepared, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(prepared, 2, type, -1, SQLITE_STATIC);
    if (sqlite3_step(prepared) != SQLITE_ROW) return std::nullopt;
    return read(prepared);
}

}  // namespace

std::optional<std::int64_t> storedInt(const std::filesystem::path& store, const std::string& key) {
    return readStored(store, key, "integer", [](sqlite3_stmt* row) { return sqlite3_column_int64(row, 0); });
}

std::optional<std::string> storedText(const std::filesystem::path& store, const std::string& key) {
    return readStored(store, key, "text", [](sqlite3_stmt* row) {
        // Copied here, since SQLite's text is gone once the statement is finalised.
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)));
    });
}

}  // namespace vrillo
