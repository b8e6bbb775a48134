#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/localisation/phrase.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vrillo {

/// Another name of a language, such as "pt" for "PT".
struct VarrelCulture {
    std::string Language;
    std::string Alias;
};

/// A phrase's texts, by language.
using VarrelPhrase = std::map<std::string, std::string>;

/// Holds phrases. The static operations see those of every enabled one, and the one enabled first wins a phrase.
class VarrelLocalization : public Component {
public:
    enum class DetectType { None, SystemLanguage, CurrentCulture, CurrentUICulture };

    static constexpr const char* FALLBACK_LANGUAGE = "EN";
    static constexpr const char* KEY_CURRENT_LANGUAGE = "VarrelLocalization.CurrentLanguage";

    /// The phrase's text in the current language, which may be empty.
    static std::optional<std::string> GetTranslation(Phrase phrase);
    /// The fallback stands in for a missing or empty text. Most code wants `tr`.
    static std::string GetTranslationText(Phrase phrase, std::string_view fallback = {});

    /// Empty until one has been chosen.
    static const std::string& CurrentLanguage();
    /// A change refreshes every localised text and is stored.
    static void SetCurrentLanguage(const std::string& code);

    /// Decides the rules of letter case; a name such as "pt-BR".
    static const std::string& CurrentCulture();
    static void SetCurrentCulture(std::string culture);

    static Signal<>& OnLocalizationChanged();

    /// Enabled while no language is current, it chooses the stored one, else the detected one, else this.
    std::string DefaultLanguage;
    /// Counts only with `Cultures`.
    DetectType DetectLanguage = DetectType::SystemLanguage;
    bool SaveLanguage = true;
    std::vector<std::string> Languages;
    std::vector<VarrelCulture> Cultures;
    std::map<std::string, VarrelPhrase, std::less<>> Phrases;

    /// The text to fill in. What is on screen is not refreshed.
    std::string& AddTranslation(const std::string& language, const std::string& phraseName);
    /// The language of that name or alias; empty when there is none.
    std::string FindLanguageName(const std::string& name) const;

    void onEnable() override;
    void onDisable() override;

private:
    std::string firstLanguage() const;
};

namespace VarrelLocalizationLoader {

/// Reads a language's file into the first `VarrelLocalization`, made if need be. It shows once that language is
/// current.
void LoadFromSource(const std::string& code);

}  // namespace VarrelLocalizationLoader

}  // namespace vrillo
