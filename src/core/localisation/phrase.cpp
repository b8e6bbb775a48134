/*
 * Finds the text for a phrase by falling through several sources, ending in built-in English and
 * then the phrase's own name. `tr` starts from the enabled `VarrelLocalization` components and
 * `trIn` from the built-in file of a given language, and both end in `inEnglish`. The variadic
 * `tr` of the header passes the result on to `formatPhrase`.
 */
#include "core/localisation/phrase.h"

#include <charconv>

#include "core/localisation/language_file.h"
#include "core/localisation/varrel_localization.h"
#include "engine/base/state.h"

namespace vrillo {
namespace {

// The member initialiser reads the file, so the cost falls on creating this object and not on a
// lookup.
struct FallbackTexts {
    PhraseTable phrases = readBuiltinLanguage(VarrelLocalization::FALLBACK_LANGUAGE);
};

std::string inEnglish(Phrase phrase) {
    const PhraseTable& fallbacks = state<FallbackTexts>().phrases;
    const auto fallback = fallbacks.find(phrase.name());
    return fallback != fallbacks.end() ? fallback->second : std::string(phrase.name());
}

}  // namespace

// Goes over the text once, so braces inside an inserted value are not expanded. With the single
// value "x", "{0} of {1}" gives "x of {1}".
std::string formatPhrase(std::string_view text, const std::vector<std::string>& values) {
    std::string result;
    const char* end = text.data() + text.size();
    for (const char* letter = text.data(); letter != end; ++letter) {
        if (*letter == '{') {
            std::size_t index = 0;
            // An index that is missing, negative or too large for `std::size_t` sets the error,
            // and the brace is then copied like any other letter.
            const auto [close, error] = std::from_chars(letter + 1, end, index);
            if (error == std::errc() && close != end && *close == '}' && index < values.size()) {
                result += values[index];
                // The loop's own increment then steps past the closing brace.
                letter = close;
                continue;
            }
        }
        result += *letter;
    }
    return result;
}

std::string tr(Phrase phrase) {
    std::string text = VarrelLocalization::GetTranslationText(phrase);
    return !text.empty() ? text : inEnglish(phrase);
}

std::string trIn(std::string_view language, Phrase phrase) {
    const PhraseTable phrases = readBuiltinLanguage(language);
    const auto text = phrases.find(phrase.name());
    return text != phrases.end() && !text->second.empty() ? text->second : inEnglish(phrase);
}

}  // namespace vrillo
