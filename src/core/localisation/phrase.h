#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace vrillo {

/// The name of a text in the language files. It can only be written as a literal with the suffix `_phrase`, so that a
/// test can find every phrase that the game asks for.
class Phrase {
public:
    constexpr Phrase() = default;

    constexpr std::string_view name() const { return name_; }
    constexpr bool operator==(const Phrase&) const = default;

private:
    constexpr explicit Phrase(std::string_view name) : name_(name) {}
    friend constexpr Phrase operator""_phrase(const char* name, std::size_t length);

    std::string_view name_;
};

constexpr Phrase operator""_phrase(const char* name, std::size_t length) {
    return Phrase({name, length});
}

/// Puts the values in the place of {0}, {1} and so on; a place without a value stays as it is.
std::string formatPhrase(std::string_view text, const std::vector<std::string>& values);

/// The phrase in the current language; failing that in English; failing that, its name.
std::string tr(Phrase phrase);

template <class... Values>
std::string tr(Phrase phrase, const Values&... values) {
    return formatPhrase(tr(phrase), {fmt::to_string(values)...});
}

/// The phrase in that language's file that comes with the game, whichever language is current; failing that in
/// English; failing that, its name. For words that are needed before a language is loaded.
std::string trIn(std::string_view language, Phrase phrase);

}  // namespace vrillo
