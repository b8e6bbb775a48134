#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "online/net/response.h"

namespace vrillo {

struct CloudField {
    std::string key;
    std::variant<std::string, std::int32_t, std::int64_t> value;
};

/// One call of a cloud function, with either fields or a JSON body.
struct CloudRequest {
    std::string cloudFunction;
    std::vector<CloudField> fields;
    std::optional<std::string> jsonParams;
};

/// Carries calls to the backend.
class CloudTransport {
public:
    virtual ~CloudTransport() = default;

    /// Answers once, on the main thread and after it has returned. A reply is an object whose "result" is the answer.
    virtual void send(CloudRequest request, Response response) = 0;
};

/// The game ships without a transport: nothing is sent and no call is ever answered.
namespace ParseConnection {

void setTransport(std::shared_ptr<CloudTransport> transport);

Response sendRequest(std::string cloudFunction, std::vector<CloudField> fields = {});
Response sendRequestWithUploadHandler(std::string cloudFunction, std::string jsonParams);

}  // namespace ParseConnection

}  // namespace vrillo
