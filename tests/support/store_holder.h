#pragma once

#include <filesystem>

namespace vrillo {

/// Another program that holds a database in a write transaction, as one that looks into the player's store might,
/// for as long as this lives.
class StoreHolder {
public:
    /// Returns once it holds the database. Throws `std::runtime_error` when it cannot.
    explicit StoreHolder(const std::filesystem::path& database);
    ~StoreHolder();
    StoreHolder(const StoreHolder&) = delete;
    StoreHolder& operator=(const StoreHolder&) = delete;

private:
    void letGo();

    int process_ = 0;
    /// Closing it lets go.
    int release_ = -1;
    int answers_ = -1;
};

}  // namespace vrillo
