/*
 * Puts the backend calls in one shared queue, so that each body waits until the calls before it
 * have been answered. A body gives back the response it is waiting for, and the answer first
 * releases the queue and then reaches the caller's handler. The log helpers are ready-made
 * handlers to pass in.
 */
#include "online/client/sending_queue.h"

#include <utility>

#include "core/dialogs/action_queue.h"
#include "core/profile/user.h"
#include "engine/base/log.h"
#include "engine/base/state.h"

namespace vrillo::ParseClient {
namespace {

struct Queue {
    ActionQueue sendingQueue;
};

}  // namespace

void enqueue(RequestBody body, OnSuccess onSuccess, OnError onError) {
    state<Queue>().sendingQueue.enqueue([body = std::move(body), onSuccess = std::move(onSuccess),
                                         onError = std::move(onError)](const Action& onComplete) {
        const std::optional<Response> response = body();
        // A body with nothing to send still has to release the queue, or later calls would wait
        // for good. Neither handler runs then.
        if (!response) return onComplete();
        response->OnSuccess([onComplete, onSuccess](const std::string& reply) {
            onComplete();
            if (onSuccess) onSuccess(reply);
        });
        response->OnError([onComplete, onError](const std::string& reason, const std::string& error) {
            onComplete();
            if (onError) onError(reason, error);
        });
    });
}

// Read at the moment of the call, so inside a queued body it gives the id at sending time.
CloudField uidField() {
    return {"uid", User::main().id};
}

OnSuccess logResponse(std::string lineStart) {
    return [lineStart = std::move(lineStart)](const std::string& reply) { logInfo("{}{}", lineStart, reply); };
}

OnError logFailure(std::string lineStart) {
    return [lineStart = std::move(lineStart)](const std::string& reason, const std::string& error) {
        logError("{}{}, error = {}", lineStart, reason, error);
    };
}

}  // namespace vrillo::ParseClient
