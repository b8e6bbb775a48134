#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/net/response.h"

namespace vrillo::NetworkRequest {

/// A plain GET, run by the host: when that goes, no handler runs.
Response sendGetRequest(Handle<Component> host, std::string url);

}  // namespace vrillo::NetworkRequest
