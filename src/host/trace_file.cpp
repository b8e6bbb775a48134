#include "host/trace_file.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vrillo {
namespace {

std::string jsonText(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string members(const TraceEvent& event) {
    switch (event.kind) {
        case TraceEvent::Kind::Scene: return R"("event":"scene","name":)" + jsonText(event.name);
        case TraceEvent::Kind::Game: return R"("event":"game","name":)" + jsonText(event.name);
        case TraceEvent::Kind::Jump: return fmt::format(R"("event":"jump","perfect":{})", event.perfect);
        case TraceEvent::Kind::Exception: break;
    }
    return R"("event":"exception","what":)" + jsonText(event.name);
}

}  // namespace

TraceFile::TraceFile(const std::filesystem::path& path) : out_(path) {
    if (!out_) throw std::runtime_error("cannot write the trace to " + path.string());
}

void TraceFile::write(const TraceEvent& event) {
    out_ << fmt::format("{{\"t\":{:.6f},{}}}\n", event.t, members(event)) << std::flush;
}

}  // namespace vrillo
