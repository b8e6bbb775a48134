/*
 * Answers what the game asks of a phone with toasts, the browser, the clipboard and a file dialog.
 * Such requests are told to onCall before they are carried out, and with Reach::GameOnly they are
 * still told, while links, clipboard and dialog are left alone. Picking a file takes two parts:
 * opening the picker, then polling until there is an answer.
 */
#include "host/phone/desktop_phone_side.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/base/log.h"
#include "host/phone/rewarded_video.h"
#include "host/phone/toast.h"

namespace vrillo {
namespace {

/// Where the desktop keeps its language, in the order its programs read them: "LANGUAGE" may hold a list such as
/// "pt_BR:en", the others a locale such as "de_DE.UTF-8".
constexpr const char* LOCALE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
constexpr const char* NEUTRAL_LANGUAGE = "en";

}  // namespace

std::string desktopLanguage() {
    for (const char* name : LOCALE_VARIABLES) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale = value;
        // "pt_BR:en" gives "pt" and "de_DE.UTF-8" gives "de"; a value with none of these signs is
        // taken whole.
        const std::string_view language = locale.substr(0, locale.find_first_of(":_.@"));
        // The first variable that is set decides, so this ends the search: with LC_ALL as "C" and
        // LANG as "de_DE.UTF-8", the answer is "en", not "de".
        if (language.empty() || language == "C" || language == "POSIX") break;
        return std::string(language);
    }
    return NEUTRAL_LANGUAGE;
}

CallResult DesktopPhoneSide::call(std::string_view method, std::span<const std::string> arguments) {
    if (onCall) onCall(method, arguments);
    if (method == "checkStaticVideoRewardReady") return true;
    if (method == "GetHouseCPMiniReady") return false;
    if (method == "GetCPMiniData") return std::string();

    if (method == "showRewardVideo") {
        showRewardedVideo(settings.texts(), settings.advertReceiver);
    } else if (method == "showToast" && !arguments.empty()) {
        showToast(arguments.front());
    } else if (method == "openApplicationPlayStore") {
        openPage(settings.storePage);
    } else if (method == "moreAppOnApplicationPlayStore") {
        openPage(settings.moreGamesPage);
    } else if (method == "openPrivacyURL") {
        openPage(settings.privacyPage);
    }
    // Names that are not handled above, and "showToast" without an argument, end here too and do
    // nothing more.
    return {};
}

void DesktopPhoneSide::openLink(const std::string& url) {
    report("openLink", {url});
    if (reach_ == Reach::Desktop && SDL_OpenURL(url.c_str()) != 0) logError("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopPhoneSide::setClipboard(const std::string& text) {
    report("setClipboard", {text});
    if (reach_ == Reach::Desktop) SDL_SetClipboardText(text.c_str());
}

void DesktopPhoneSide::share(const std::string& text, const std::filesystem::path& picture) {
    report("share", {text, picture});
    // Reports by itself, so onCall hears "share" and then "setClipboard".
    setClipboard(text);
    const PhoneTexts texts = settings.texts();
    std::string message = texts.textCopied;
    if (!picture.empty()) message += "\n" + texts.pictureSavedAs + "\n" + picture.string();
    showToast(message);
}

void DesktopPhoneSide::openFilePicker(const std::string& title, const std::string& extension) {
    report("pickFile", {extension});
    // Replacing a picker destroys it, which closes a dialog that is still open.
    if (reach_ == Reach::Desktop && !preparedAnswer_) picker_.emplace(title, extension);
}

std::optional<PickedFile> DesktopPhoneSide::pollFilePicker() {
    // A prepared answer is given once and then cleared, so that the next picker can open a dialog
    // again. With neither dialog nor prepared answer, a default PickedFile comes back at once and
    // the caller is not left waiting.
    if (!picker_) return std::exchange(preparedAnswer_, std::nullopt).value_or(PickedFile());
    auto answer = picker_->poll();
    if (answer) picker_.reset();
    return answer;
}

std::string DesktopPhoneSide::language() {
    return desktopLanguage();
}

void DesktopPhoneSide::report(std::string_view method, std::initializer_list<std::string> arguments) const {
    if (onCall) onCall(method, arguments);
}

void DesktopPhoneSide::openPage(const std::string& url) {
    if (url.empty()) {
        showToast(settings.texts().noStorePage);
    } else {
        Platform::openLink(url);
    }
}

}  // namespace vrillo
