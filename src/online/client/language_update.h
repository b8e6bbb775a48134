#pragma once

#include <string>

/// Fetches newer language files than the built-in ones, for a build whose backend answers.
namespace vrillo::LanguageUpdate {

/// At most once a day.
void checkUpdateLanguageFile();
void updateLanguageFile();
/// Shows the new texts at once if the language is the player's. A code that is no plain name is refused.
void loadNewLanguageFile(const std::string& languageCode, const std::string& url, int revision);

}  // namespace vrillo::LanguageUpdate
