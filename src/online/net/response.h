#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/callback.h"

namespace vrillo {

using OnSuccess = std::function<void(const std::string& responseSuccess)>;
using OnError = std::function<void(const std::string& reason, const std::string& responseError)>;

/// The pending result of a request. Copies share their handlers: the caller attaches them to one and the sender answers
/// through another, in a later frame.
class Response {
public:
    Response OnSuccess(vrillo::OnSuccess handler) const;
    Response OnError(vrillo::OnError handler) const;
    /// Runs after the other error handler.
    Response OnError(Action handler) const;

    /// The sender's. Only the first answer is heard.
    void succeed(const std::string& body) const;
    void fail(const std::string& reason, const std::string& body) const;

private:
    struct Handlers {
        vrillo::OnSuccess onSuccess;
        vrillo::OnError onError;
        Action DLG_OnError;
    };

    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace vrillo
