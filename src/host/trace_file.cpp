/*
 * Writes trace events to a file as JSON, putting each line together from the time and the members
 * for its kind. The stream is checked after opening and after each event, so a failure is thrown
 * at once.
 */
#include "host/trace_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vrillo {
namespace {

// Quotes and escapes the text, line breaks included, so an event stays on one line. Bytes that are
// not UTF-8 are replaced, where `dump` would throw by default.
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

TraceFile::TraceFile(std::filesystem::path path) : path_(std::move(path)), out_(path_) {
    checkWritten();
}

void TraceFile::write(const TraceEvent& event) {
    // Gives lines such as {"t":1.500000,"event":"jump","perfect":true}. Without the flush a failed
    // write could stay unnoticed in the buffer.
    out_ << fmt::format("{{\"t\":{:.6f},{}}}\n", event.t, members(event)) << std::flush;
    checkWritten();
}

void TraceFile::checkWritten() const {
    if (!out_)
        throw std::runtime_error(fmt::format("cannot write the trace to {}: {}", path_.string(), std::strerror(errno)));
}

}  // namespace vrillo
