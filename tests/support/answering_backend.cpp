/*
 * Stands in for the cloud: `send` records each call and queues it, and a routine hands the queue
 * to the handlers once a frame. Handlers are looked up at that moment and not when the call is
 * made, so an answer given later also serves calls that are already waiting.
 */
#include "support/answering_backend.h"

#include <utility>

#include <fmt/format.h>

namespace vrillo {
namespace {

// The mark keeps text and numbers apart: a field `id` gives `id=7` for the text and `id=#7` for
// the number.
std::string describe(const CloudRequest& request) {
    std::string line = request.cloudFunction;
    for (const CloudField& field : request.fields) {
        const char* mark = std::holds_alternative<std::string>(field.value) ? "" : "#";
        std::visit([&](const auto& value) { line += fmt::format(" {}={}{}", field.key, mark, value); }, field.value);
    }
    return request.jsonParams ? line + " " + *request.jsonParams : line;
}

}  // namespace

std::shared_ptr<AnsweringBackend> AnsweringBackend::install() {
    auto backend = std::make_shared<AnsweringBackend>();
    ParseConnection::setTransport(backend);
    Routines::start(Owner::game(), answerEachFrame(backend));
    return backend;
}

void AnsweringBackend::on(const std::string& cloudFunction, Handler handler) {
    handlers_[cloudFunction] = std::move(handler);
}

void AnsweringBackend::reply(const std::string& cloudFunction, std::string body) {
    on(cloudFunction,
       [body = std::move(body)](const CloudRequest&, const Response& response) { response.succeed(body); });
}

// The JSON is inserted as it stands, so `5` becomes `{"result":5}` and a text has to bring its own
// quotes.
void AnsweringBackend::result(const std::string& cloudFunction, const std::string& json) {
    reply(cloudFunction, R"({"result":)" + json + "}");
}

void AnsweringBackend::fail(const std::string& cloudFunction, std::string errorBody) {
    on(cloudFunction, [body = std::move(errorBody)](const CloudRequest&, const Response& response) {
        response.fail("refused", body);
    });
}

std::vector<std::string> AnsweringBackend::calls(const std::string& cloudFunction) const {
    std::vector<std::string> lines;
    for (const CloudRequest& request : requests) {
        if (cloudFunction.empty() || request.cloudFunction == cloudFunction) lines.push_back(describe(request));
    }
    return lines;
}

void AnsweringBackend::send(CloudRequest request, Response response) {
    // Copied before the move below empties the request. This list is not cut when calls are
    // answered, so `calls` reports answered and held ones alike.
    requests.push_back(request);
    pending_.push_back({std::move(request), std::move(response)});
}

// The pointer is taken by value, so the routine's own copy keeps the backend alive between frames.
Routine AnsweringBackend::answerEachFrame(std::shared_ptr<AnsweringBackend> backend) {
    for (;;) {
        co_await nextFrame();
        // The queue is emptied first, so a call sent by a handler waits for the next frame and
        // does not grow the list being walked.
        std::vector<Pending> due = std::exchange(backend->pending_, {});
        for (Pending& call : due) {
            const auto found = backend->handlers_.find(call.request.cloudFunction);
            if (found == backend->handlers_.end()) {
                backend->pending_.push_back(std::move(call));
            } else {
                // The handler is copied, so it may replace or remove its own entry while it runs.
                runContained([handler = found->second, &call] { handler(call.request, call.response); });
            }
        }
    }
}

}  // namespace vrillo
