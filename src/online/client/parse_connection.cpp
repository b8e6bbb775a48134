/*
 * Hands each cloud call to the transport in the app state. With no transport the request is
 * dropped, and the caller gets a Response that nothing will complete.
 */
#include "online/client/parse_connection.h"

#include <utility>

#include "engine/base/state.h"

namespace vrillo::ParseConnection {
namespace {

struct Connection {
    std::shared_ptr<CloudTransport> transport;
};

// Callers attach their handlers to the returned Response, which is why a transport must not answer
// before its own send has returned.
Response send(CloudRequest request) {
    Response response;
    if (const auto& transport = state<Connection>().transport) transport->send(std::move(request), response);
    return response;
}

}  // namespace

void setTransport(std::shared_ptr<CloudTransport> transport) {
    state<Connection>().transport = std::move(transport);
}

Response sendRequest(std::string cloudFunction, std::vector<CloudField> fields) {
    return send({std::move(cloudFunction), std::move(fields), std::nullopt});
}

Response sendRequestWithUploadHandler(std::string cloudFunction, std::string jsonParams) {
    return send({std::move(cloudFunction), {}, std::move(jsonParams)});
}

}  // namespace vrillo::ParseConnection
