#include "core/localisation/language_helper.h"

#include <algorithm>
#include <string>

#include "core/localisation/varrel_localization.h"
#include "core/profile/user.h"
#include "core/util/text.h"
#include "core/util/utils.h"

namespace vrillo::LanguageHelper {

bool isLanguageSupported(std::string_view code) {
    return std::find(LANGUAGES.begin(), LANGUAGES.end(), asciiUpper(code)) != LANGUAGES.end();
}

void loadLanguageFileFromLocal() {
    std::string code = asciiUpper(User::main().languageCode);
    if (code.empty()) code = Utils::Get2LetterISOCodeFromSystemLanguage();
    if (!isLanguageSupported(code)) code = VarrelLocalization::FALLBACK_LANGUAGE;
    VarrelLocalizationLoader::LoadFromSource(code);
    VarrelLocalization::SetCurrentLanguage(code);
}

}  // namespace vrillo::LanguageHelper
