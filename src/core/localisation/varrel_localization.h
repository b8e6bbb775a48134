#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/localisation/phrase.h"
#include "engine/base/signal.h"

namespace vrillo {

/// The phrases of the loaded languages, and which of them is current.
namespace VarrelLocalization {

inline constexpr const char* DefaultLanguage = "EN";
inline constexpr const char* KEY_CURRENT_LANGUAGE = "VarrelLocalization.CurrentLanguage";

/// The phrase's text in the current language, which may be empty.
std::optional<std::string> GetTranslation(Phrase phrase);
/// The fallback stands in for a missing or empty text. Most code wants `tr`.
std::string GetTranslationText(Phrase phrase, std::string_view fallback = {});
/// Adds or replaces a text, without refreshing what is on screen.
void AddTranslation(const std::string& language, const std::string& phraseName, std::string text);

/// Empty until start-up has chosen one.
const std::string& CurrentLanguage();
/// A change refreshes every localised text and is stored.
void SetCurrentLanguage(const std::string& code);

/// Decides the rules of letter case; a name such as "pt-BR".
const std::string& CurrentCulture();
void SetCurrentCulture(std::string culture);

Signal<>& OnLocalizationChanged();

}  // namespace VarrelLocalization

namespace VarrelLocalizationLoader {

/// Reads a language's file. It shows once that language is current.
void LoadFromSource(const std::string& code);

}  // namespace VarrelLocalizationLoader

}  // namespace vrillo
