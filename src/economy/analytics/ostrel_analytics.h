#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vrillo {

struct SongData;

/// Where the screens report what the player does. The calls fix the events' names and parameters; nothing is sent.
class OstrelAnalytics {
    using Words = std::string_view;

public:
    static constexpr const char* ACTION_HOME = "home";
    static constexpr const char* ACTION_CONTINUE = "continue";
    static constexpr const char* ACTION_RESTART = "restart";
    static constexpr const char* ACTION_SHARE = "share";

    static void init() {}
    static void setUserProperty(Words /*name*/, Words /*property*/) {}
    static void logCurrentScene(Words /*sceneName*/, Words /*sceneClass*/) {}
    static void logInAppEvent(Words /*price*/, Words /*quantity*/, Words /*currency*/) {}

    static void logEventCount(Words /*category*/) {}
    static void logEventAction(Words /*category*/, Words /*action*/) {}
    static void logEventAction(Words /*category*/, Words /*keyAction*/, Words /*valueAction*/) {}
    static void logEventValue(Words /*category*/, Words /*keyNumber*/, std::int64_t /*number*/) {}
    static void logEventActionLabel(Words /*category*/, Words /*keyAction*/, Words /*valueAction*/, Words /*keyLabel*/,
                                    Words /*valueLabel*/) {}
    static void logEventActionValue(Words /*category*/, Words /*keyAction*/, Words /*valueAction*/, Words /*keyNumber*/,
                                    std::int64_t /*valueNumber*/) {}
    static void logEvent(Words /*category*/, Words /*keyAction*/, Words /*valueAction*/, Words /*keyLabel*/,
                         Words /*valueLabel*/, Words /*keyNumber*/, std::int64_t /*valueNumber*/) {}
    static void logEventLoadSongError(const SongData& /*songData*/) {}

    // Install attribution
    static void processConversionData(Words /*conversionData*/) {}
    static void logAppFlyerEvent(Words /*eventName*/) {}
    void didReceiveConversionData(Words /*conversionData*/) const {}
    void didReceiveConversionDataWithError(Words /*error*/) const {}
    void onAppOpenAttribution(Words /*validateResult*/) const {}
    void onAppOpenAttributionFailure(Words /*error*/) const {}
};

/// An event with many parameters. Like the facade, it records nothing.
class FirebaseEventBuilder {
public:
    explicit FirebaseEventBuilder(std::string eventName) : name(std::move(eventName)) {
        std::ranges::replace(name, ' ', '_');
    }

    FirebaseEventBuilder& addStringValue(std::string_view /*key*/, std::string_view /*value*/) { return *this; }
    FirebaseEventBuilder& addLongValue(std::string_view /*key*/, std::int64_t /*value*/) { return *this; }
    FirebaseEventBuilder& addDoubleValue(std::string_view /*key*/, double /*value*/) { return *this; }

    std::string name;
};

}  // namespace vrillo
