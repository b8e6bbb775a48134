/*
 * Formats lists and digests as text, makes and finds entries below the data folder, keeps the
 * first-play flag in `Prefs` and maps ISO language codes to the game's own. Names of files and
 * folders pass through `pathInside` before the disk is touched.
 */
#include "core/util/utils.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "core/util/text.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/prefs.h"

namespace vrillo::Utils {
namespace {

constexpr const char* KEY_FIRST_TIME = "IS_FIRST_TIME";

/// Languages whose code in the game is their ISO code.
constexpr std::string_view ISO_LANGUAGES[] = {
    "AF", "AR", "EU", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI", "FR", "DE", "EL", "HU", "IS", "IT",
    "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI"};
// Searched before `ISO_LANGUAGES`. Some of the results, such as "IW" and "BY", are not in that
// list, so a match is returned at once instead of being looked up again.
constexpr std::pair<std::string_view, std::string_view> RENAMED_LANGUAGES[] = {
    {"BE", "BY"}, {"HE", "IW"}, {"ID", "IN"}, {"NB", "NO"}, {"NN", "NO"}, {"SR", "SH"}, {"HR", "SH"}};

}  // namespace

std::string stringify(const std::vector<int>& items) {
    return fmt::format("[{}]", fmt::join(items, ", "));
}

std::string stringify(const std::vector<std::string>& items) {
    return fmt::format("[{}]", fmt::join(items, ", "));
}

std::string Md5Sum(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    // The padding keeps a byte of 10 as "0a"; a bare "a" would shorten the digest.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void ensureFolderExists(std::string_view folder) {
    const auto path = pathInside(dataDir(), folder);
    std::error_code error;
    // With an error code the call does not throw, and a folder that is already there is no error.
    if (path) std::filesystem::create_directories(*path, error);
    if (!path || error) logError("Cannot make the folder \"{}\"", folder);
}

bool doesFileExist(std::string_view file) {
    const auto path = pathInside(dataDir(), file);
    return path && fileExists(*path);
}

bool isPlayInTheFirstTime() {
    // The default of 1 makes a missing key count as the first time, until
    // `setPlayedInTheFirstTime` stores 0.
    return Prefs::getInt(KEY_FIRST_TIME, 1) == 1;
}

void setPlayedInTheFirstTime() {
    Prefs::setInt(KEY_FIRST_TIME, 0);
    Prefs::save();
}

// "nb" becomes "NB" and then "NO"; "pt" becomes "PT" and is found in the list.
std::string gameLanguageCode(std::string_view isoCode) {
    std::string language = asciiUpper(isoCode);
    for (const auto& [iso, own] : RENAMED_LANGUAGES) {
        if (language == iso) return std::string(own);
    }
    return std::ranges::count(ISO_LANGUAGES, language) > 0 ? language : "EN";
}

std::string Get2LetterISOCodeFromSystemLanguage() {
    return gameLanguageCode(Platform::deviceLanguage());
}

}  // namespace vrillo::Utils
