/*
 * Asks a web service for the player's country and keeps the answer in the preferences, where the
 * two getters read it. They never wait for the network, so until a reply has been stored they
 * return what an earlier one left.
 */
#include "online/net/region_helper.h"

#include <string_view>
#include <utility>

#include "core/settings/builtin_settings.h"
#include "core/util/text.h"
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "online/client/record_json.h"
#include "online/net/network_request.h"

namespace vrillo::RegionHelper {
namespace {

constexpr const char* KEY_CODE = "prefs_country_code";
constexpr const char* KEY_NAME = "prefs_country_name";
constexpr std::string_view UNKNOWN_COUNTRY = "xx";

/// The reply is an object between one leading and one trailing character.
void storeCountry(std::string_view reply) {
    // Takes one character off each end, so `({...})` becomes `{...}`. The size is checked first
    // because `size() - 2` is unsigned and would wrap around.
    const std::string_view inner = reply.size() < 2 ? "" : reply.substr(1, reply.size() - 2);
    const auto region = Parse::read<RegionInformation>(inner);
    if (!region) return logWarning("The region service's reply cannot be read");
    const std::string code = asciiLower(region->address.country_code);
    // Returning here keeps the country of an earlier reply, instead of replacing it with an
    // unknown one.
    if (code.empty() || code == UNKNOWN_COUNTRY) return;
    Prefs::setString(KEY_NAME, region->address.country);
    Prefs::setString(KEY_CODE, code);
    Prefs::save();
}

}  // namespace

void detectCountryx(Handle<Component> host, Action onComplete) {
    detectCountryx(host, builtinSettings().regionServiceUrl, std::move(onComplete));
}

void detectCountryx(Handle<Component> host, const std::string& serviceUrl, Action onComplete) {
    NetworkRequest::sendGetRequest(host, serviceUrl + "/jsonp")
        .OnError(onComplete)
        .OnSuccess([onComplete](const std::string& reply) {
            // Stored before the callback, so that the callback can already read the new country.
            storeCountry(reply);
            callIfSet(onComplete);
        });
}

std::string getCountryCode() {
    const std::string code = Prefs::getString(KEY_CODE);
    return code == UNKNOWN_COUNTRY ? "" : code;
}

std::string getCountryName() {
    return Prefs::getString(KEY_NAME);
}

}  // namespace vrillo::RegionHelper
