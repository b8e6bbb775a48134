#pragma once

#include <string>
#include <string_view>

namespace vrillo {

/// Without the white space at its ends.
std::string_view trimmed(std::string_view text);
/// For codes and names; what the player reads goes through `UppercaseHelper`.
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);

}  // namespace vrillo
