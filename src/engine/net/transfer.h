#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace vrillo {

/// The work behind a `Request`.
struct Transfer {
    /// Bodies are held in memory, so a larger one is refused.
    static constexpr std::size_t MAX_BODY_BYTES = std::size_t{256} << 20U;

    virtual ~Transfer() = default;
    /// Brings the fields up to date.
    virtual void poll() {}

    bool done = false;
    int status = 0;
    float progress = 0;
    Bytes body;
    std::string error;
};

/// A POST when there is a body, else a GET.
std::unique_ptr<Transfer> startHttpTransfer(const std::string& address, std::optional<std::string_view> body,
                                            const std::vector<std::string>& headers);

}  // namespace vrillo
