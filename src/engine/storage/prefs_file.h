#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace vrillo {

using PrefValue = std::variant<std::int64_t, double, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

struct PrefsFileError : std::runtime_error {
    PrefsFileError(const std::string& reason, bool isDamaged, bool isInUse = false)
        : std::runtime_error(reason), damaged(isDamaged), inUse(isInUse) {}

    /// The fault lies in the file's content, not in its surroundings.
    bool damaged;
    /// Another program holds the file.
    bool inUse;
};

/// The database behind the preference store. Every failure is thrown as a `PrefsFileError`.
class PrefsFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    PrefsFile(const std::filesystem::path& path, Access access);

    PrefValues readAll();
    /// In one transaction, and then the journal is emptied into the file. A changed key that `values` lacks is
    /// deleted.
    void write(const PrefValues& values, const PrefKeys& changed);

    /// Renames a closed database and its journal files, and returns the new name.
    static std::filesystem::path setAside(const std::filesystem::path& path);

private:
    void run(const char* sql);
    void writeRows(const PrefValues& values, const PrefKeys& changed);
    void emptyJournal();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace vrillo
