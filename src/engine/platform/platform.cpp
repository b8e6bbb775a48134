/*
 * Carries the game's calls out to a PhoneSide, and messages and the file picker's answer back in,
 * with one shared Bridge as the meeting point. Outward calls go through at once if a phone side is
 * connected. What comes in waits until step() hands it to the handlers.
 */
#include "engine/platform/platform.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/base/state.h"

namespace vrillo::Platform {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

struct Bridge {
    // Not owned: it must stay alive until connect() replaces it or sets null.
    PhoneSide* phoneSide = nullptr;
    std::map<std::string, MessageHandler> receivers;
    std::vector<Message> messages;
    // Set from pickFile() until step() takes it; filePickerBusy() reads nothing else.
    std::function<void(const PickedFile&)> pickerAnswer;
    bool quitRequested = false;
};

Bridge& bridge() {
    return state<Bridge>();
}

void deliver(const Message& message) {
    const auto receiver = bridge().receivers.find(message.objectName);
    if (receiver == bridge().receivers.end()) {
        logWarning("No object \"{}\" to receive {}", message.objectName, message.method);
        return;
    }
    // A copy, because the handler may register a new one under the same name, which would replace
    // the stored function while it runs.
    const MessageHandler handler = receiver->second;
    runContained([&] { handler(message.method, message.text); });
}

}  // namespace

bool connected() {
    return bridge().phoneSide != nullptr;
}

CallResult call(std::string_view method, std::span<const std::string> arguments) {
    return connected() ? bridge().phoneSide->call(method, arguments) : CallResult();
}

void receiveMessages(std::string objectName, Owner owner, MessageHandler handler) {
    // A second registration under the same name replaces the first.
    bridge().receivers[std::move(objectName)] = guarded(owner, std::move(handler));
}

void sendMessage(std::string objectName, std::string method, std::string text) {
    bridge().messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void openLink(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        logWarning("A link that is neither http nor https was not opened");
    } else if (connected()) {
        bridge().phoneSide->openLink(url);
    }
}

void setClipboard(const std::string& text) {
    if (connected()) bridge().phoneSide->setClipboard(text);
}

void share(const std::string& text, const std::filesystem::path& picture) {
    if (connected()) bridge().phoneSide->share(text, picture);
}

void pickFile(const std::string& title, const std::string& extension, Owner owner,
              std::function<void(const PickedFile&)> answer) {
    // A request dropped here never gets an answer, not even a cancelled one.
    if (!connected() || filePickerBusy()) return;
    bridge().pickerAnswer = guarded(owner, std::move(answer));
    bridge().phoneSide->openFilePicker(title, extension);
}

bool filePickerBusy() {
    return static_cast<bool>(bridge().pickerAnswer);
}

std::string deviceLanguage() {
    return connected() ? bridge().phoneSide->language() : "en";
}

void requestQuit() {
    bridge().quitRequested = true;
}

bool quitRequested() {
    return bridge().quitRequested;
}

void connect(PhoneSide* phoneSide) {
    bridge().phoneSide = phoneSide;
}

void step() {
    // The list is emptied before delivery, so a message sent by a handler waits for the next step
    // and does not disturb this loop.
    for (const Message& message : std::exchange(bridge().messages, {})) deliver(message);
    if (!connected() || !filePickerBusy()) return;
    if (const auto picked = bridge().phoneSide->pollFilePicker()) {
        // Cleared before the call, so that the answer may itself open another picker, which
        // pickFile() would refuse while this one is set.
        const auto answer = std::exchange(bridge().pickerAnswer, nullptr);
        runContained([&] { answer(*picked); });
    }
}

}  // namespace vrillo::Platform
