#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/handle.h"

namespace vrillo {

/// What a method of the phone side returns.
using CallResult = std::variant<std::monostate, bool, std::string>;

struct PickedFile {
    enum class Outcome { Picked, Cancelled, NoPickerInstalled };

    Outcome outcome = Outcome::Cancelled;
    std::filesystem::path path = {};
};

/// What lies outside the game; the host provides it.
class PhoneSide {
public:
    virtual ~PhoneSide() = default;

    virtual CallResult call(std::string_view method, std::span<const std::string> arguments) = 0;
    virtual void openLink(const std::string& url) = 0;
    virtual void setClipboard(const std::string& text) = 0;
    virtual void share(const std::string& text, const std::filesystem::path& picture) = 0;
    virtual void openFilePicker(const std::string& title, const std::string& extension) = 0;
    /// The open picker's answer, once it has one. Must not block.
    virtual std::optional<PickedFile> pollFilePicker() = 0;
    virtual std::string language() = 0;
};

/// The game's way to the phone side. While none is connected, calls do nothing.
namespace Platform {

bool connected();
CallResult call(std::string_view method, std::span<const std::string> arguments = {});

/// Messages sent to this object name go to the handler for as long as its owner lives.
using MessageHandler = std::function<void(const std::string& method, const std::string& text)>;
void receiveMessages(std::string objectName, Owner owner, MessageHandler handler);
/// From the phone side to the game; it arrives at the start of the next frame.
void sendMessage(std::string objectName, std::string method, std::string text);

/// Anything but an http or https address is logged and not opened.
void openLink(const std::string& url);
void setClipboard(const std::string& text);
/// On a desktop the text goes to the clipboard and a toast says where the picture is.
void share(const std::string& text, const std::filesystem::path& picture = {});

/// Asks for one file with that extension, such as "mp3". The answer comes in a later frame, if the owner is still
/// there. Does nothing while a picker is open.
void pickFile(const std::string& title, const std::string& extension, Owner owner,
              std::function<void(const PickedFile&)> answer);
bool filePickerBusy();

/// A lower-case ISO 639 code such as "de"; "en" when it is unknown.
std::string deviceLanguage();

/// The host ends the game after this frame.
void requestQuit();
bool quitRequested();

/// The host's. Null disconnects.
void connect(PhoneSide* phoneSide);
/// The engine's: delivers messages and the picker's answer.
void step();

}  // namespace Platform

}  // namespace vrillo
