#include "online/net/network_request.h"

#include <utility>

#include "engine/net/request.h"

namespace vrillo::NetworkRequest {
namespace {

Routine get(std::string url, Response response) {
    const Request request = Request::get(url);
    // The caller attaches its handlers after the send, even when the address is refused at once.
    co_await nextFrame();
    co_await request;
    if (request.ok()) {
        response.succeed(request.text());
    } else {
        response.fail(request.error(), request.text());
    }
}

}  // namespace

Response sendGetRequest(Handle<Component> host, std::string url) {
    Response response;
    host->startRoutine(get(std::move(url), response));
    return response;
}

}  // namespace vrillo::NetworkRequest
