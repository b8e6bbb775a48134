#pragma once

#include <functional>
#include <string>

namespace vrillo {

struct PhoneTexts {
    std::string advertTitle;
    std::string advertPlaceholder;
    std::string advertKeepWatching;
    std::string advertEarned;
    std::string advertClose;
    std::string noStorePage;
    std::string textCopied;
    std::string pictureSavedAs;
    std::string cannotSaveIn;
    std::string storeInUse;
    /// With the longest path that the folder may have.
    std::string storePathTooLong;
    std::string storeTooManyFiles;
    std::string progressSetAside;
    std::string soundMissing;
    std::string soundLost;
    std::string soundBack;
};

/// What the game hands to its phone side.
struct PhoneSettings {
    /// The name of the object that hears how a rewarded video ended.
    std::string advertReceiver;
    /// Each may be empty: there is no such page.
    std::string storePage;
    std::string moreGamesPage;
    std::string privacyPage;
    /// In the player's language of the moment.
    std::function<PhoneTexts()> texts = [] { return PhoneTexts(); };
    /// False until the game has chosen its language; what the host says by itself waits for it.
    std::function<bool()> speaksLanguage = [] { return true; };
    /// Whether a run is played in the scene of this name.
    std::function<bool(const std::string& scene)> playsRun = [](const std::string&) { return false; };
};

}  // namespace vrillo
