/*
 * Keeps the enabled `VarrelLocalization` components, the current language, the culture and the
 * change signal in one shared state. Components join the list in `onEnable` and leave it in
 * `onDisable`, and lookups walk it in that order. The loader fills a language's texts into the
 * first component and raises the signal if that language is the current one.
 */
#include "core/localisation/varrel_localization.h"

#include <algorithm>

#include "core/localisation/language_file.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

// Language and culture are set separately; changing one leaves the other as it was.
struct Localisation {
    std::vector<Handle<VarrelLocalization>> AllLocalizations;
    std::string currentLanguage;
    std::string currentCulture = "en";
    Signal<> changed;
};

std::vector<Handle<VarrelLocalization>>& allLocalizations() {
    return state<Localisation>().AllLocalizations;
}

}  // namespace

// A component that knows the phrase but has no entry for the current language is passed over, so a
// later one can still supply it. An entry that is present but empty ends the search and is
// returned as an empty string, not as `nullopt`.
std::optional<std::string> VarrelLocalization::GetTranslation(Phrase phrase) {
    if (phrase.name().empty()) return std::nullopt;
    for (const auto& holder : allLocalizations()) {
        const auto texts = holder->Phrases.find(phrase.name());
        if (texts == holder->Phrases.end()) continue;
        if (const auto text = texts->second.find(CurrentLanguage()); text != texts->second.end()) return text->second;
    }
    return std::nullopt;
}

std::string VarrelLocalization::GetTranslationText(Phrase phrase, std::string_view fallback) {
    std::string text = GetTranslation(phrase).value_or("");
    return text.empty() ? std::string(fallback) : text;
}

const std::string& VarrelLocalization::CurrentLanguage() {
    return state<Localisation>().currentLanguage;
}

void VarrelLocalization::SetCurrentLanguage(const std::string& code) {
    if (code == CurrentLanguage()) return;
    // Set before the signal is raised, so that listeners which look up their texts again get the
    // new language.
    state<Localisation>().currentLanguage = code;
    OnLocalizationChanged()();
    // One component with `SaveLanguage` is enough to store the choice. With no component enabled,
    // `none_of` is true and nothing is stored.
    if (std::ranges::none_of(allLocalizations(), [](const auto& holder) { return holder->SaveLanguage; })) return;
    Prefs::setString(KEY_CURRENT_LANGUAGE, code);
    Prefs::save();
}

const std::string& VarrelLocalization::CurrentCulture() {
    return state<Localisation>().currentCulture;
}

void VarrelLocalization::SetCurrentCulture(std::string culture) {
    state<Localisation>().currentCulture = std::move(culture);
}

Signal<>& VarrelLocalization::OnLocalizationChanged() {
    return state<Localisation>().changed;
}

// Registers the language once and creates an empty text if there is none yet; an existing text
// comes back to be overwritten. The reference stays valid while other phrases are added, as map
// insertions do not move entries.
std::string& VarrelLocalization::AddTranslation(const std::string& language, const std::string& phraseName) {
    if (std::ranges::count(Languages, language) == 0) Languages.push_back(language);
    return Phrases[phraseName][language];
}

std::string VarrelLocalization::FindLanguageName(const std::string& name) const {
    if (std::ranges::count(Languages, name) > 0) return name;
    // Searched from the back, so the last entry wins when an alias occurs twice: with "pt" listed
    // for "PT" and later for "BR", the result is "BR".
    const auto culture = std::ranges::find(Cultures.rbegin(), Cultures.rend(), name, &VarrelCulture::Alias);
    return culture != Cultures.rend() ? culture->Language : "";
}

std::string VarrelLocalization::firstLanguage() const {
    // A stored code is taken as it stands, without a check against `Languages`.
    std::string language = SaveLanguage ? Prefs::getString(KEY_CURRENT_LANGUAGE) : "";
    if (language.empty() && !Cultures.empty() && DetectLanguage != DetectType::None) {
        // `CurrentCulture` and `CurrentUICulture` are treated alike: both take the device
        // language.
        const bool bySystem = DetectLanguage == DetectType::SystemLanguage;
        language =
            FindLanguageName(bySystem ? Utils::Get2LetterISOCodeFromSystemLanguage() : Platform::deviceLanguage());
    }
    return language.empty() ? DefaultLanguage : language;
}

void VarrelLocalization::onEnable() {
    allLocalizations().emplace_back(this);
    // Written straight to the state and not through `SetCurrentLanguage`, so a detected or default
    // language is not stored as if the player had chosen it. If the result is empty, the next
    // component to be enabled tries again.
    if (CurrentLanguage().empty()) state<Localisation>().currentLanguage = firstLanguage();
    OnLocalizationChanged()();
}

void VarrelLocalization::onDisable() {
    // Removed before the signal, so that refreshed texts no longer come from this component.
    std::erase(allLocalizations(), Handle(this));
    OnLocalizationChanged()();
}

void VarrelLocalizationLoader::LoadFromSource(const std::string& code) {
    logInfo("loadfromSource: {}", code);
    if (code.empty()) return;
    const auto target = allLocalizations().empty()
                            ? Scenes::persistentRoot()->addChild("VarrelLocalization")->add<VarrelLocalization>()
                            : allLocalizations().front();
    // Adds to what the component already holds: a text with the same name and language is
    // replaced, the rest stays.
    for (auto& [name, text] : readLanguage(code)) target->AddTranslation(code, name) = std::move(text);
    // Raised once after the last text, so listeners do not refresh from a half-filled table.
    if (code == VarrelLocalization::CurrentLanguage()) VarrelLocalization::OnLocalizationChanged()();
}

}  // namespace vrillo
