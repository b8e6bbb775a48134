#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vrillo {

/// A real web server on 127.0.0.1 that can fail, stall and cut off. A path that it does not serve gets a 404.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// The target of a redirect.
        std::string location;
        /// Sends this many bytes of the body, and then only what `allow` adds.
        std::optional<std::size_t> stallAfter;
        /// Drops the connection after this many bytes of the body.
        std::optional<std::size_t> cutOffAfter;
        bool tellsLength = true;
        /// Without a length, the body is sent in chunks; otherwise it ends where the server closes the connection.
        bool chunked = true;
    };

    struct Received {
        std::string method;
        /// As it was sent: still percent-encoded.
        std::string target;
        std::string contentType;
        std::string body;
    };

    LoopbackServer();
    /// Speaks https with the certificate and key of this PEM file.
    explicit LoopbackServer(const std::filesystem::path& credentials);
    ~LoopbackServer();

    std::string url(const std::string& target = "/") const;

    /// The replies are given in turn, and the last one from then on. The path is not percent-encoded.
    void serve(const std::string& path, std::vector<Reply> replies);
    void serveText(const std::string& path, std::string body) { serve(path, {{.body = std::move(body)}}); }
    /// Lets stalled replies send more.
    void allow(std::size_t bytes);

    std::vector<Received> received() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace vrillo
