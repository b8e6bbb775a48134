#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "online/client/parse_connection.h"

/// What the files of the backend client share.
namespace vrillo::ParseClient {

/// Builds a request and sends it, or gives nothing when there is nothing to send.
using RequestBody = std::function<std::optional<Response>()>;

/// Runs the body when every earlier call has been answered. The next call starts before the handler runs.
void enqueue(RequestBody body, OnSuccess onSuccess = {}, OnError onError = {});

/// The player's id as it is now.
CloudField uidField();

/// Log the reply, or the reason and the error, after the start of their line.
OnSuccess logResponse(std::string lineStart);
OnError logFailure(std::string lineStart);

template <class T>
OnError answerNothing(std::function<void(std::optional<T>)> callback) {
    return [callback = std::move(callback)](const std::string& /*reason*/, const std::string& /*error*/) {
        callback(std::nullopt);
    };
}

}  // namespace vrillo::ParseClient
