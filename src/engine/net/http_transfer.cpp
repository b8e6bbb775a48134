/*
 * Carries out web requests with curl, without blocking the game. startHttpTransfer refuses other
 * schemes, makes the shared multi handle on first use and adds an HttpTransfer to it.
 * Requests::step then moves all transfers along: curl hands arriving data to receive, and
 * finishEndedTransfers passes each result to finish, which fills in status and error and marks the
 * transfer done. Between steps nothing reaches the body, so the owner can read it without a lock.
 */
#include <algorithm>
#include <cmath>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/state.h"
#include "engine/net/request.h"
#include "engine/net/transfer.h"
#include "engine/net/url.h"

namespace vrillo {
namespace {

constexpr const char* PROTOCOLS = "http,https";
// Also bounds a chain of redirects that leads back to itself.
constexpr long MAX_REDIRECTS = 8;
/// A connection that is silent for this long is given up.
constexpr long TIMEOUT_SECONDS = 30;
/// Transfers move once a frame, so each move should take all that has arrived.
constexpr long BUFFER_BYTES = 256L * 1024;

using Multi = std::shared_ptr<CURLM>;

struct Network {
    /// Made for the first transfer: starting the TLS library takes time that an offline game need not spend.
    Multi multi;
    // Curl's count of unfinished transfers, as of the last perform, plus those started since.
    int running = 0;
};

// One request, from its curl options to its result. Destroying it cancels the transfer if it still
// runs.
class HttpTransfer : public Transfer {
public:
    // Sets all that does not depend on the content. An https address may be redirected only to
    // https, while http may lead to either. Curl gets `this` twice: for receive, and as the
    // private pointer by which finishEndedTransfers finds the object again.
    HttpTransfer(Multi multi, const std::string& address) : multi_(std::move(multi)) {
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, Url::scheme(address) == "https" ? "https" : PROTOCOLS);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_CONNECTTIMEOUT, TIMEOUT_SECONDS);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, TIMEOUT_SECONDS);
        set(CURLOPT_BUFFERSIZE, BUFFER_BYTES);
        set(CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name lookup that hangs.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PRIVATE, this);
    }

    // The handle must leave the multi before it is cleaned up. The header list goes last, because
    // curl uses it without copying it.
    ~HttpTransfer() override {
        curl_multi_remove_handle(multi_.get(), easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }
    // Curl holds this object's address, so it must stay where it was made.
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Call once, after construction. Given content makes the request a POST; its size is set
    // before the copy, as curl copies that many bytes and would otherwise stop at the first zero
    // byte. The caller's content need not outlive the call.
    void send(std::optional<std::string_view> content, const std::vector<std::string>& headers) {
        if (content) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content->size()));
            set(CURLOPT_COPYPOSTFIELDS, content->empty() ? "" : content->data());
        }
        for (const std::string& header : headers) headers_ = curl_slist_append(headers_, header.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        // A transfer that curl does not accept would never produce a message, so it is finished
        // here.
        if (curl_multi_add_handle(multi_.get(), easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    void finish(CURLcode result) {
        long code = 0;
        // The code stays 0 when no response came, for instance when the connection failed.
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
        status = static_cast<int>(code);
        done = true;
        if (result != CURLE_OK) {
            // A transport error takes precedence over the status. Without one, 204 / 100 is 2 and
            // passes, while 404 / 100 is 4 and becomes an error.
            error = curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            error = fmt::format("HTTP status {}", status);
        }
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    static std::size_t receive(char* data, std::size_t /*itemSize*/, std::size_t count, void* target) {
        auto& self = *static_cast<HttpTransfer*>(target);
        // Taking fewer bytes than offered makes curl end the transfer with a write error, which
        // reaches finish as its result.
        if (self.body.size() + count > MAX_BODY_BYTES) return 0;
        self.body.insert(self.body.end(), data, data + count);

        curl_off_t length = 0;
        curl_easy_getinfo(self.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server does not tell it; progress then stays as it is.
        if (length > 0)
            self.progress = std::min(1.0F, static_cast<float>(self.body.size()) / static_cast<float>(length));
        return count;
    }

    // Shared, so that the multi handle outlives every transfer in it, even when the Network state
    // is destroyed first.
    Multi multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
};

void finishEndedTransfers(CURLM* multi) {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->finish(message->data.result);
    }
}

}  // namespace

std::unique_ptr<Transfer> startHttpTransfer(const std::string& address, std::optional<std::string_view> body,
                                            const std::vector<std::string>& headers) {
    if (const std::string scheme = Url::scheme(address); scheme != "http" && scheme != "https") {
        // A plain Transfer that is already done, so the caller meets this error in the same way as
        // a failed request.
        auto refused = std::make_unique<Transfer>();
        refused->done = true;
        refused->error = "not a web address: " + address;
        return refused;
    }
    Network& network = state<Network>();
    if (!network.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        network.multi = Multi(curl_multi_init(), curl_multi_cleanup);
    }
    auto transfer = std::make_unique<HttpTransfer>(network.multi, address);
    transfer->send(body, headers);
    // Without this, the next step would see 0 and return before curl had begun the transfer.
    ++network.running;
    return transfer;
}

void Requests::step(double patience) {
    Network& network = state<Network>();
    if (network.running == 0) return;
    CURLM* multi = network.multi.get();
    curl_multi_perform(multi, &network.running);
    if (network.running > 0 && patience > 0) {
        // Wakes early when there is network activity. Rounding up, 0.0165 seconds become 17
        // milliseconds, and a very short patience does not become 0.
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::ceil(patience * 1000)), nullptr);
        curl_multi_perform(multi, &network.running);
    }
    // Runs even when the count has just fallen to 0, since the last transfer's message is waiting
    // and the next step would return early.
    finishEndedTransfers(multi);
}

}  // namespace vrillo
