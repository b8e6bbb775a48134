/*
 * Gives one handle over two kinds of transfer: an address that Url::toPath() turns into a path is
 * read from disk, the rest go to startHttpTransfer(). The outcome lives in the transfer's own
 * fields, and done(), error() and body() poll before they read them, while status() reads its
 * field as it stands.
 */
#include "engine/net/request.h"

#include "engine/base/job.h"
#include "engine/net/transfer.h"
#include "engine/net/url.h"

namespace vrillo {
namespace {

/// Read on a thread of its own: libcurl would read the whole file within one frame.
class FileTransfer : public Transfer {
public:
    explicit FileTransfer(const std::filesystem::path& path)
        : path_(path), reading_([path](const std::stop_token&) -> std::optional<Bytes> {
              std::error_code ignored;
              // On failure file_size() returns the largest value of its type, so a file that
              // cannot be examined is refused here too.
              if (std::filesystem::file_size(path, ignored) > MAX_BODY_BYTES) return std::nullopt;
              return readFile(path);
          }) {}

    void poll() override {
        // Once `done` is set, later polls stop before the job, whose result is taken a single
        // time.
        if (done || !reading_.done()) return;
        done = true;
        if (auto content = reading_.take()) {
            body = std::move(*content);
        } else {
            error = "cannot read " + path_.string();
        }
    }

private:
    std::filesystem::path path_;
    Job<std::optional<Bytes>> reading_;
};

}  // namespace

Request::Request(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
// Defaulted here because the header only declares Transfer, and deleting one through unique_ptr
// needs the whole type.
Request::Request(Request&&) noexcept = default;
Request& Request::operator=(Request&&) noexcept = default;
Request::~Request() = default;

Request Request::get(const std::string& address) {
    if (const auto path = Url::toPath(address)) return Request(std::make_unique<FileTransfer>(*path));
    return Request(startHttpTransfer(address, std::nullopt, {}));
}

Request Request::post(const std::string& address, std::string_view body, const std::vector<std::string>& headers) {
    return Request(startHttpTransfer(address, body, headers));
}

bool Request::done() const {
    transfer_->poll();
    return transfer_->done;
}

bool Request::ok() const {
    return done() && transfer_->error.empty();
}

const std::string& Request::error() const {
    transfer_->poll();
    return transfer_->error;
}

int Request::status() const {
    return transfer_->status;
}

float Request::progress() const {
    // ok() polls first, so the other branch reads a fresh value as well.
    return ok() ? 1 : transfer_->progress;
}

const Bytes& Request::body() const {
    transfer_->poll();
    return transfer_->body;
}

}  // namespace vrillo
