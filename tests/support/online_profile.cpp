/*
 * Fills the preference store by running an SQL script in an in-memory SQLite database, then copies
 * song files into the data folder. The script's date placeholders are first replaced by the
 * present moment in the game's own format, and a query added at its end hands the rows back to the
 * store.
 */
#include "support/online_profile.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include <sqlite3.h>

#include "core/profile/user.h"
#include "core/util/stored_values.h"
#include "engine/base/files.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

std::string datedScript() {
    constexpr std::string_view NOW = "'now'";
    // The stamp takes a detour through the preference store to get its stored text. The
    // placeholder serves as a temporary key, which is removed again before the profile is loaded.
    StoredValues::stamp(NOW);
    const std::string moment = "'" + Prefs::getString(NOW) + "'";
    Prefs::remove(NOW);

    std::string script =
        readTextFile(std::filesystem::path(VRILLO_SOURCE_DIR) / "tests/support/online_profile.sql").value();
    for (auto at = script.find(NOW); at != std::string::npos; at = script.find(NOW))
        script.replace(at, NOW.size(), moment);
    return script;
}

// SQLite calls this once for each row, with the key, the value and the type name as text. A null
// value would arrive as a null pointer, so the script must not store one.
int storeRow(void* /*context*/, int /*columns*/, char** row, char** /*names*/) {
    if (std::string_view(row[2]) == "integer") {
        Prefs::setInt(row[0], std::stoi(row[1]));
    } else {
        Prefs::setString(row[0], row[1]);
    }
    return 0;
}

void copySeasonSongs() {
    std::filesystem::create_directories(dataDir() / "songs");
    for (const std::string song : {"Emotional EDM", "Ode to Joy", "Neon Drive"}) {
        for (const std::string& file : {song + ".mid", song + ".mp3"}) {
            std::filesystem::copy_file(builtinDir() / file, dataDir() / "songs" / file,
                                       std::filesystem::copy_options::skip_existing);
        }
    }
}

}  // namespace

void loadOnlineProfile() {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    const std::string script = datedScript() + "SELECT key, value, typeof(value) FROM prefs;";
    // The exception copies the message before unwinding closes the database that owns it.
    if (sqlite3_exec(opened, script.c_str(), storeRow, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(opened));
    Prefs::save();
    copySeasonSongs();
}

void signIn(const std::string& uid) {
    User& user = User::main();
    user.id = uid;
    user.displayName = "Robin";
    user.providerId = "Facebook";
    user.providerUid = "fb-" + uid;
    user.saveUserData();
}

}  // namespace vrillo
