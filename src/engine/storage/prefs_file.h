#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace vrillo {

using PrefValue = std::variant<std::int64_t, double, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
using PrefKeys = std::set<std::string, std::less<>>;

struct PrefsFileError : std::runtime_error {
    enum class Cause {
        /// The folder is read-only, the disk full or the like.
        Surroundings,
        /// The file's content.
        Damaged,
        /// Another program holds the file.
        InUse,
        /// The file's path, links resolved, is longer than the database takes.
        PathTooLong,
        /// The game may not open any more files.
        TooManyFiles,
    };

    PrefsFileError(const std::string& reason, Cause why) : std::runtime_error(reason), cause(why) {}

    Cause cause;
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

    /// The longest path, in bytes, of a folder that the database can lie in under the name `fileName`.
    static std::size_t longestFolderPath(std::string_view fileName);

private:
    void open(const std::filesystem::path& path, Access access);
    void run(const char* sql);
    void writeRows(const PrefValues& values, const PrefKeys& changed);
    void emptyJournal();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace vrillo
