#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vrillo::Url {

/// Percent-encodes all but letters, digits and "-._~".
std::string encode(std::string_view text);
/// The same, but slashes stay.
std::string encodePath(std::string_view path);
std::string decode(std::string_view text);

/// In lower case; empty unless the address begins with a scheme and "://".
std::string scheme(std::string_view address);

std::string fromPath(const std::filesystem::path& path);
/// Nothing unless the address names a file on this machine.
std::optional<std::filesystem::path> toPath(std::string_view address);

}  // namespace vrillo::Url
