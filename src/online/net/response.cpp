/*
 * Passes the outcome of a request to the handlers that all copies of a response share.
 */
#include "online/net/response.h"

#include <utility>

namespace vrillo {

Response Response::OnSuccess(vrillo::OnSuccess handler) const {
    handlers_->onSuccess = std::move(handler);
    return *this;
}

Response Response::OnError(vrillo::OnError handler) const {
    handlers_->onError = std::move(handler);
    return *this;
}

Response Response::OnError(Action handler) const {
    handlers_->DLG_OnError = std::move(handler);
    return *this;
}

void Response::succeed(const std::string& body) const {
    // The shared set is emptied before a handler runs, so a second answer finds nothing to call,
    // even when it comes from inside that handler.
    const Handlers handlers = std::exchange(*handlers_, {});
    if (handlers.onSuccess) handlers.onSuccess(body);
}

void Response::fail(const std::string& reason, const std::string& body) const {
    // As in `succeed`, which also means that a failure silences a later success.
    const Handlers handlers = std::exchange(*handlers_, {});
    if (handlers.onError) handlers.onError(reason, body);
    callIfSet(handlers.DLG_OnError);
}

}  // namespace vrillo
