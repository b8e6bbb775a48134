#include "core/localisation/varrel_localization.h"

#include <map>

#include "core/localisation/language_file.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/storage/prefs.h"

namespace vrillo {
namespace {

struct Localisation {
    std::map<std::string, PhraseTable> languages;
    std::string currentLanguage;
    std::string currentCulture = "en";
    Signal<> changed;
};

}  // namespace

namespace VarrelLocalization {

std::optional<std::string> GetTranslation(Phrase phrase) {
    const PhraseTable& phrases = state<Localisation>().languages[CurrentLanguage()];
    const auto found = phrases.find(phrase.name());
    if (phrase.name().empty() || found == phrases.end()) return std::nullopt;
    return found->second;
}

std::string GetTranslationText(Phrase phrase, std::string_view fallback) {
    std::string text = GetTranslation(phrase).value_or("");
    return text.empty() ? std::string(fallback) : text;
}

void AddTranslation(const std::string& language, const std::string& phraseName, std::string text) {
    state<Localisation>().languages[language][phraseName] = std::move(text);
}

const std::string& CurrentLanguage() {
    return state<Localisation>().currentLanguage;
}

void SetCurrentLanguage(const std::string& code) {
    if (code == CurrentLanguage()) return;
    state<Localisation>().currentLanguage = code;
    OnLocalizationChanged()();
    Prefs::setString(KEY_CURRENT_LANGUAGE, code);
    Prefs::save();
}

const std::string& CurrentCulture() {
    return state<Localisation>().currentCulture;
}

void SetCurrentCulture(std::string culture) {
    state<Localisation>().currentCulture = std::move(culture);
}

Signal<>& OnLocalizationChanged() {
    return state<Localisation>().changed;
}

}  // namespace VarrelLocalization

void VarrelLocalizationLoader::LoadFromSource(const std::string& code) {
    logInfo("loadfromSource: {}", code);
    if (code.empty()) return;
    for (auto& [name, text] : readLanguage(code)) VarrelLocalization::AddTranslation(code, name, std::move(text));
    if (code == VarrelLocalization::CurrentLanguage()) VarrelLocalization::OnLocalizationChanged()();
}

}  // namespace vrillo
