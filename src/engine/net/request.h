#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace vrillo {

struct Transfer;

/// A web request for an http, https or file address. It is sent at once and never blocks; a routine can `co_await`
/// it, and dropping it cancels it. The address must already be percent-encoded (see "engine/net/url.h").
class Request {
public:
    [[nodiscard]] static Request get(const std::string& address);
    /// A header is a whole line, such as "Content-Type: application/json".
    [[nodiscard]] static Request post(const std::string& address, std::string_view body,
                                      const std::vector<std::string>& headers = {});

    Request(Request&&) noexcept;
    Request& operator=(Request&&) noexcept;
    ~Request();

    /// Changes only between frames.
    bool done() const;
    /// Done, with the whole body received and a status of success.
    bool ok() const;
    /// Why it failed; empty otherwise.
    const std::string& error() const;
    /// The HTTP status, or 0 when there is none.
    int status() const;

    /// From 0 to 1. It stays at 0 until the end when the server does not tell the length.
    float progress() const;
    /// What has arrived so far; after an error status, the server's explanation.
    const Bytes& body() const;
    std::string text() const { return std::string(asText(body())); }

private:
    explicit Request(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer_;
};

namespace Requests {

/// The engine's: moves all transfers on. If none can move, it waits for the network for at most `patience` seconds.
void step(double patience);

}  // namespace Requests

}  // namespace vrillo
