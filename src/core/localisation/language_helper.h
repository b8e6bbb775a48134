#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vrillo::LanguageHelper {

inline constexpr std::array<const char*, 6> LANGUAGES = {"ID", "EN", "PT", "RU", "DE", "VI"};

/// In either case.
bool isLanguageSupported(std::string_view code);
/// The language that a new profile on a device of that ISO 639 language starts in: English when the game lacks it.
std::string gameLanguage(std::string_view isoCode);
/// Loads the profile's language, else the device's, else English, makes it current and gives it to the profile.
void loadLanguageFileFromLocal();

}  // namespace vrillo::LanguageHelper
