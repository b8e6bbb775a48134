/*
 * Decides which language the game runs in. Device codes pass through `ownCode` before they are
 * checked against `LANGUAGES`, and a code that is not in the list gives way to the fallback.
 * `loadLanguageFileFromLocal` applies the choice to the profile, the loader and the current
 * language alike.
 */
#include "core/localisation/language_helper.h"

#include <algorithm>
#include <string>

#include "core/localisation/varrel_localization.h"
#include "core/profile/user.h"
#include "core/util/text.h"
#include "core/util/utils.h"

namespace vrillo::LanguageHelper {

namespace {

/// The device's code for Indonesian is the old "IN"; the game's is "ID".
constexpr std::string_view DEVICE_INDONESIAN = "IN";
constexpr std::string_view INDONESIAN = "ID";

std::string ownCode(std::string code) {
    return code == DEVICE_INDONESIAN ? std::string(INDONESIAN) : code;
}

std::string deviceLanguage() {
    return ownCode(Utils::Get2LetterISOCodeFromSystemLanguage());
}

}  // namespace

bool isLanguageSupported(std::string_view code) {
    return std::find(LANGUAGES.begin(), LANGUAGES.end(), asciiUpper(code)) != LANGUAGES.end();
}

std::string gameLanguage(std::string_view isoCode) {
    // The conversion must come before the check: "IN" is not in the list, so an Indonesian device
    // would otherwise get the fallback.
    std::string code = ownCode(Utils::gameLanguageCode(isoCode));
    return isLanguageSupported(code) ? code : VarrelLocalization::FALLBACK_LANGUAGE;
}

void loadLanguageFileFromLocal() {
    std::string code = asciiUpper(User::main().languageCode);
    if (code.empty()) code = deviceLanguage();
    // A saved "pt" becomes "PT" and stays. A saved "fr" becomes "FR", which is unsupported, and
    // goes straight to the fallback; the device is asked only when nothing is saved.
    if (!isLanguageSupported(code)) code = VarrelLocalization::FALLBACK_LANGUAGE;
    User::main().languageCode = code;
    VarrelLocalizationLoader::LoadFromSource(code);
    VarrelLocalization::SetCurrentLanguage(code);
}

}  // namespace vrillo::LanguageHelper
