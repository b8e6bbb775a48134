/*
 * Trims text and changes the case of ASCII letters whatever the locale; other bytes, such as those
 * of UTF-8 letters, stay as they are.
 */
#include "core/util/text.h"

namespace vrillo {

// The result points into the caller's characters and must not outlive them.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    // Without this, text of white space alone would make `substr` throw for `npos`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string asciiUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

}  // namespace vrillo
