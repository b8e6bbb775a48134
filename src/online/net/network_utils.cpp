/*
 * Tests a web host by fetching a page and looking for a marker in its first characters. The
 * request is stepped here until it is done, so the caller waits.
 */
#include "online/net/network_utils.h"

#include "core/settings/builtin_settings.h"
#include "engine/net/request.h"

namespace vrillo::NetworkUtils {
namespace {

constexpr int HEAD_CHARACTERS = 80;
constexpr int FIRST_GOOD_STATUS = 200;
constexpr int LAST_GOOD_STATUS = 298;
constexpr double POLL_SECONDS = 0.05;

bool beginsCharacter(std::uint8_t byte) {
    return (byte & 0xC0U) != 0x80U;
}

}  // namespace

std::string GetHtmlFromUri(const std::string& address) {
    const Request request = Request::get(address);
    while (!request.done()) Requests::step(POLL_SECONDS);
    if (!request.ok() || request.status() < FIRST_GOOD_STATUS || request.status() > LAST_GOOD_STATUS) return {};

    std::string head;
    int room = HEAD_CHARACTERS;
    for (const std::uint8_t byte : request.body()) {
        // Only bytes that begin a UTF-8 character use up room, so none is cut in half: 80 two-byte
        // characters give 160 bytes, and the 81st ends the loop.
        if (beginsCharacter(byte) && room-- == 0) return head;
        head.push_back(static_cast<char>(byte));
    }
    return head.append(room, '\0');
}

bool isHostAvaiable(const std::string& address) {
    return GetHtmlFromUri(address).find(builtinSettings().schemaVocabulary + "/WebPage") != std::string::npos;
}

}  // namespace vrillo::NetworkUtils
