/*
 * Spoils the stored values of a lived-in profile one key at a time and checks that the game still
 * starts. The key list is read once, from the profile as the fixture left it. For each key the
 * profile is put back, one row is rewritten with raw SQL and the game boots on it, so a failure
 * points to a single key. The store is opened from outside while the game is not running, and
 * closed again before it boots.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "abuse/lived_in_profile.h"
#include "core/settings/scene_helper.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "gameplay/run/game_manager.h"

namespace vrillo {
namespace {

/// Of game time, for start-up and what the song book shows first.
constexpr double START_SECONDS = 4;

/// The raw store, for writing what the game never would.
class StoreFile {
public:
    StoreFile() {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open((dataDir() / "prefs.db").c_str(), &opened);
        // SQLite can hand out a connection even when opening fails, so it is owned before the
        // status is checked; the throw then still closes it.
        database_.reset(opened);
        if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(opened));
    }

    std::vector<std::string> keys() {
        std::vector<std::string> keys;
        const auto addKey = [](void* into, int /*columns*/, char** row, char** /*names*/) {
            static_cast<std::vector<std::string>*>(into)->emplace_back(row[0]);
            return 0;
        };
        exec("SELECT key FROM prefs ORDER BY key", addKey, &keys);
        return keys;
    }

    /// `value` is SQL, evaluated with the old value as `old`.
    void spoil(const std::string& key, const std::string& value) {
        sqlite3_stmt* statement = nullptr;
        // The value goes into the text because it is an SQL expression, while the key is bound, so
        // quotes in a key do no harm. With substr(old, 1, 2) a stored 'abcd' becomes 'ab'.
        const std::string sql =
            fmt::format("UPDATE prefs SET value = (SELECT {} FROM (SELECT value AS old)) WHERE key = ?", value);
        if (sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(database_.get()));
        // Finalized before the connection closes, on a throw as well; sqlite3_close refuses while
        // a statement is open.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> done(statement, sqlite3_finalize);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database_.get()));
    }

private:
    void exec(const std::string& sql, int (*callback)(void*, int, char**, char**) = nullptr, void* context = nullptr) {
        if (sqlite3_exec(database_.get(), sql.c_str(), callback, context, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(database_.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

struct Spoiling {
    const char* name;
    /// SQL of the new value, from the old one as `old`.
    const char* value;
};

class BrokenStoreTest : public LivedInProfileTest, public testing::WithParamInterface<Spoiling> {
protected:
    /// Start-up enters the game, which then shows the song book or, for a newcomer, the first run.
    void expectAStart() {
        // A runtime error becomes a plain failure, so quit still runs and the remaining keys are
        // tried.
        try {
            boot();
            wait(START_SECONDS);
            EXPECT_TRUE(Scenes::isLoaded(SceneHelper::SN_SONGBOOK) || findComponent<GameManager>())
                << fmt::format("on the screen: {}", fmt::join(visibleTexts(), " | "));
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
        quit();
    }
};

TEST_P(BrokenStoreTest, TheGameStartsWhateverAStoredKeyHolds) {
    const std::vector<std::string> keys = StoreFile().keys();
    // A nearly empty store would let the loop below pass without testing much.
    ASSERT_GT(keys.size(), 50U);
    RecordProperty("keys", static_cast<int>(keys.size()));
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        startAgainFromTheLivedInProfile();
        StoreFile().spoil(key, GetParam().value);
        expectAStart();
    }
}

// CutShort halves by integer division: of five characters two are kept, and a single character
// leaves an empty string.
INSTANTIATE_TEST_SUITE_P(
    Values, BrokenStoreTest,
    testing::Values(
        Spoiling{"Garbage", "CAST(x'ff7b5b22e280' || randomblob(6) AS TEXT)"},
        Spoiling{"CutShort", "substr(old, 1, length(old) / 2)"},
        Spoiling{"WrongType", "CASE typeof(old) WHEN 'text' THEN 7 ELSE 'seven' END"},
        Spoiling{"Huge", "CASE typeof(old) WHEN 'text' THEN printf('%.*c', 100000, 'x') ELSE 9223372036854775807 END"},
        Spoiling{"Negative", "CASE typeof(old) WHEN 'text' THEN '-1' ELSE -1 END"}, Spoiling{"Blob", "randomblob(16)"},
        Spoiling{"Null", "NULL"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vrillo
