/*
 * Converts between plain text, percent-encoded text and file paths, one byte at a time, so a UTF-8
 * letter becomes one escape for each of its bytes. toPath() undoes fromPath(), and relies on
 * scheme() to have found the "://" that it then cuts off.
 */
#include "engine/net/url.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace vrillo {
namespace {

constexpr std::string_view SCHEME_END = "://";

// Unlike std::isalnum, this ignores the locale and accepts negative char values.
bool isLetterOrDigit(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
}

std::string encodeExcept(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char letter : text) {
        if (isLetterOrDigit(letter) || kept.find(letter) != std::string_view::npos) {
            encoded += letter;
        } else {
            // Without the cast a byte from 128 up could be formatted as a negative number; 0xC3
            // must give "%C3".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
        }
    }
    return encoded;
}

}  // namespace

std::string Url::encode(std::string_view text) {
    return encodeExcept(text, "-._~");
}

std::string Url::encodePath(std::string_view path) {
    return encodeExcept(path, "-._~/");
}

std::string Url::decode(std::string_view text) {
    constexpr std::size_t ESCAPE_LENGTH = 3;
    std::string decoded;
    while (!text.empty()) {
        const char* digits = text.data() + 1;
        unsigned char byte = 0;
        // Both characters after '%' must be hex digits, or the '%' is copied as it stands: "%41"
        // gives "A", "%4g" stays "%4g".
        const bool escaped = text.front() == '%' && text.size() >= ESCAPE_LENGTH &&
                             std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? ESCAPE_LENGTH : 1);
    }
    return decoded;
}

std::string Url::scheme(std::string_view address) {
    const std::size_t end = address.find(SCHEME_END);
    if (end == std::string_view::npos) return {};
    std::string name;
    for (const char letter : address.substr(0, end)) {
        // Also keeps negative values away from tolower(), for which they are undefined.
        if (!isLetterOrDigit(letter)) return {};
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

std::string Url::fromPath(const std::filesystem::path& path) {
    std::error_code ignored;
    return "file://" + encodePath(std::filesystem::absolute(path, ignored).string());
}

std::optional<std::filesystem::path> Url::toPath(std::string_view address) {
    constexpr std::string_view LOCAL_HOST = "localhost";
    if (scheme(address) != "file") return std::nullopt;
    address.remove_prefix(address.find(SCHEME_END) + SCHEME_END.size());
    if (address.starts_with(LOCAL_HOST)) address.remove_prefix(LOCAL_HOST.size());
    std::string path = decode(address);
    // Tested after decoding, since "%00" becomes a null byte only then, and system calls would end
    // the path there.
    if (!path.starts_with('/') || path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

}  // namespace vrillo
