#pragma once

#include <array>

namespace vrillo {

struct LanguageItemData {
    const char* languageCode;
    /// A picture in assets/flags.
    const char* flag;
    /// In the language itself.
    const char* name;
    const char* cultureName;
};

/// In the order of the language slider.
inline constexpr std::array<LanguageItemData, 6> LANGUAGE_ITEMS{{
    {"ID", "flag_indo", "Indonesia", "id"},
    {"EN", "flag_english", "English", "en"},
    {"PT", "flag_brazil", "Português (Brazil)", "pt-BR"},
    {"RU", "flag_russia", "Русский язык", "ru"},
    {"DE", "flag_german", "Deutsch", "de"},
    {"VI", "flag_vietnam", "Tiếng Việt", "vi-VN"},
}};

}  // namespace vrillo
