/*
 * Answers HTTP or HTTPS requests on background threads with replies that a test lays out
 * beforehand, and records the requests it gets. A request goes through `take`, which notes it and
 * picks its reply, then `answer`, which sets up the response, and then `send`, which the HTTP
 * library calls for the bytes of the body. The test's thread and the server's threads share the
 * replies, the record and the stall allowance, so both sides reach them under one mutex.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace vrillo {

struct LoopbackServer::Server {
    Server(std::unique_ptr<httplib::Server> implementation, const char* protocol) : http(std::move(implementation)) {
        // Writing to a connection that the client has closed can raise SIGPIPE, which would end
        // the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            answer(take(request), response);
        };
        http->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        // The system picks a free port, so the origin is known only after binding.
        origin = fmt::format("{}://127.0.0.1:{}", protocol, http->bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { http->listen_after_bind(); });
        while (!http->is_running()) std::this_thread::yield();
    }

    ~Server() {
        // Stalled replies sleep on `changed`. They must be woken before the join, which would
        // otherwise wait for them forever.
        change([this] { closing = true; });
        http->stop();
        thread.join();
    }

    // Wakes the stalled `send` calls after the action, so that they test their condition again.
    // The action runs with the mutex held and must not lock it itself.
    void change(const std::function<void()>& action) {
        const std::lock_guard lock(mutex);
        action();
        changed.notify_all();
    }

    Reply take(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        received.push_back({request.method, request.target, request.get_header_value("Content-Type"), request.body});
        std::vector<Reply>& queue = replies[request.path];
        if (queue.empty()) return {.status = 404, .body = "Not found"};
        Reply reply = queue.front();
        // The last reply stays in the queue: of replies A and B, the first request gets A and all
        // later ones get B.
        if (queue.size() > 1) queue.erase(queue.begin());
        return reply;
    }

    void answer(const Reply& reply, httplib::Response& response) {
        constexpr const char* TYPE = "application/octet-stream";
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.body.empty()) return;
        // The library calls the provider after this method has returned, so it holds its own copy
        // of the reply.
        const auto provider = [this, reply](std::size_t offset, httplib::DataSink& sink) {
            return send(reply, offset, sink);
        };
        if (!reply.tellsLength && reply.chunked) return response.set_chunked_content_provider(TYPE, provider);
        if (!reply.tellsLength) return response.set_content_provider(TYPE, provider);
        response.set_content_provider(
            reply.body.size(), TYPE,
            [provider](std::size_t offset, std::size_t, httplib::DataSink& sink) { return provider(offset, sink); });
    }

    /// False drops the connection.
    bool send(const Reply& reply, std::size_t offset, httplib::DataSink& sink) {
        std::size_t end = reply.cutOffAfter.value_or(reply.body.size());
        if (reply.stallAfter) {
            std::unique_lock lock(mutex);
            // With a body of 10 bytes and `stallAfter` 4, the first call writes bytes 0 to 3 and
            // the next waits here at offset 4. `allow(3)` then lets bytes 4 to 6 through. The
            // allowance is never reset and counts for each stalled reply. On closing, the wait
            // ends with nothing more to write, and the connection drops.
            changed.wait(lock, [&] { return closing || offset < *reply.stallAfter + allowed; });
            end = std::min(end, *reply.stallAfter + allowed);
        }
        if (offset >= end || !sink.write(&reply.body[offset], end - offset)) return false;
        // Without a length the library cannot tell where the body ends, so it has to be told.
        if (end == reply.body.size() && !reply.tellsLength) sink.done();
        return true;
    }

    std::unique_ptr<httplib::Server> http;
    std::string origin;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, std::vector<Reply>> replies;
    std::vector<Received> received;
    std::size_t allowed = 0;
    bool closing = false;
};

LoopbackServer::LoopbackServer() : server_(std::make_unique<Server>(std::make_unique<httplib::Server>(), "http")) {}

LoopbackServer::LoopbackServer(const std::filesystem::path& credentials)
    : server_(std::make_unique<Server>(std::make_unique<httplib::SSLServer>(credentials.c_str(), credentials.c_str()),
                                       "https")) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url(const std::string& target) const {
    return server_->origin + target;
}

void LoopbackServer::serve(const std::string& path, std::vector<Reply> replies) {
    server_->change([&] { server_->replies[path] = std::move(replies); });
}

void LoopbackServer::allow(std::size_t bytes) {
    server_->change([&] { server_->allowed += bytes; });
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    const std::lock_guard lock(server_->mutex);
    return server_->received;
}

}  // namespace vrillo
