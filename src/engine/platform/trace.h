#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vrillo {

struct TraceEvent {
    enum class Kind { Scene, Game, Jump, Exception };

    /// Seconds since the start.
    double t = 0;
    Kind kind = Kind::Scene;
    /// The scene's or the game event's name, or what the exception said.
    std::string name;
    bool perfect = false;

    bool operator==(const TraceEvent&) const = default;
};

/// The record of a game that `--trace` writes and tests read. The host notes scenes and exceptions itself.
namespace Trace {

void gameEvent(std::string_view name);
/// At each take-off.
void jump(bool perfect);

void scene(std::string_view name);
void exception(std::string_view what);

void setSink(std::function<void(const TraceEvent&)> sink);

}  // namespace Trace

}  // namespace vrillo
