/*
 * Stamps events with the unscaled time and passes them straight to one shared sink; nothing is
 * stored, so events noted before a sink is set are lost.
 */
#include "engine/platform/trace.h"

#include <utility>

#include "engine/base/state.h"
#include "engine/base/time.h"

namespace vrillo::Trace {
namespace {

struct Sink {
    std::function<void(const TraceEvent&)> write;
};

void note(TraceEvent::Kind kind, std::string_view name, bool perfect = false) {
    // The name is copied only when there is a sink.
    if (const auto& write = state<Sink>().write) write({Time::unscaledNow(), kind, std::string(name), perfect});
}

}  // namespace

void gameEvent(std::string_view name) {
    note(TraceEvent::Kind::Game, name);
}

void jump(bool perfect) {
    note(TraceEvent::Kind::Jump, {}, perfect);
}

void scene(std::string_view name) {
    note(TraceEvent::Kind::Scene, name);
}

void exception(std::string_view what) {
    note(TraceEvent::Kind::Exception, what);
}

void setSink(std::function<void(const TraceEvent&)> sink) {
    // An empty function ends the recording.
    state<Sink>().write = std::move(sink);
}

}  // namespace vrillo::Trace
