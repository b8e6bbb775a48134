#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/platform.h"
#include "host/phone/file_picker.h"
#include "host/phone/phone_settings.h"

namespace vrillo {

/// The language part of the first locale that is set, as the desktop's programs read them; the locale need not be
/// installed. A lower-case ISO 639 code such as "de"; "en" when none is set.
std::string desktopLanguage();

/// What a phone would do for the game, done on a desktop.
class DesktopPhoneSide : public PhoneSide {
public:
    /// Whether it may open, change or ask anything outside the game.
    enum class Reach { Desktop, GameOnly };

    explicit DesktopPhoneSide(Reach reach) : reach_(reach) {}

    CallResult call(std::string_view method, std::span<const std::string> arguments) override;
    void openLink(const std::string& url) override;
    void setClipboard(const std::string& text) override;
    void share(const std::string& text, const std::filesystem::path& picture) override;
    void openFilePicker(const std::string& title, const std::string& extension) override;
    std::optional<PickedFile> pollFilePicker() override;
    std::string language() override;

    /// The next picker gives this answer without opening.
    void prepareAnswer(PickedFile answer) { preparedAnswer_ = std::move(answer); }

    PhoneSettings settings;
    /// Hears each call by name, and "openLink", "setClipboard", "share" and "pickFile".
    std::function<void(std::string_view method, std::span<const std::string> arguments)> onCall;

private:
    void report(std::string_view method, std::initializer_list<std::string> arguments) const;
    void openPage(const std::string& url);

    Reach reach_;
    std::optional<PickedFile> preparedAnswer_;
    std::optional<FilePicker> picker_;
};

}  // namespace vrillo
