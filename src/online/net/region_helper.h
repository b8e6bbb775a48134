#pragma once

#include <string>

#include "engine/base/callback.h"

/// The player's country, as a geo-IP service last told it.
namespace vrillo::RegionHelper {

struct RegionAddress {
    std::string country;
    std::string country_code;
};

struct RegionInformation {
    RegionAddress address;
};

/// Asks the service of the build's settings. `onComplete` runs whatever the outcome, unless the host has gone.
void detectCountryx(Handle<Component> host, Action onComplete);
void detectCountryx(Handle<Component> host, const std::string& serviceUrl, Action onComplete);

/// Two lower-case letters; empty when no country is known.
std::string getCountryCode();
std::string getCountryName();

}  // namespace vrillo::RegionHelper
