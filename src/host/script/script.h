#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vrillo {

class Driver;

/// Input written down, one command a line. Blank lines and lines that begin with '#' are skipped.
/// Its failures are `std::runtime_error`s that name the line.
class Script {
public:
    explicit Script(std::string_view text);
    static Script read(const std::filesystem::path& path);

    /// Ends early when the game quits.
    void play(Driver& driver) const;

private:
    struct Line {
        int number;
        std::function<void(Driver&)> perform;
    };

    std::vector<Line> lines_;
};

}  // namespace vrillo
