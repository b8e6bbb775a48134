/*
 * Checks what the settings getters return when nothing is fetched, which server an attempt uses,
 * and which JSON is refused.
 */
#include "core/settings/remote_config.h"

#include <gtest/gtest.h>

namespace vrillo {
namespace {

TEST(RemoteConfigTest, GettersFallBackToTheBuiltInValues) {
    RemoteConfig config;
    EXPECT_EQ(config.getMaxReviveTimes(), 10);
    EXPECT_EQ(config.getConfigReviveType(), "sequence");

    // The callback fails the test if it runs, so init must not report a fetch here.
    config.init([] { FAIL() << "nothing is fetched"; });
    EXPECT_EQ(config.getConfigSongUnlockPrice(), 50);
    EXPECT_EQ(config.getConfigSkipReviveTime(), 3);

    // Text that is wholly a number is converted, so "75" gives 75. "7x" and a bool where a number
    // is needed leave the built-in 10 in force.
    config.defaults["song_unlock_price"] = std::string("75");
    config.defaults["revive_countdown"] = std::string("7x");
    config.defaults["max_revive_times"] = true;
    config.defaults["revive_anywhere"] = true;
    EXPECT_EQ(config.getConfigSongUnlockPrice(), 75);
    EXPECT_EQ(config.getConfigReviveCountdown(), 10);
    EXPECT_EQ(config.getMaxReviveTimes(), 10);
    EXPECT_TRUE(config.getConfigReviveAnywhere());
}

TEST(RemoteConfigTest, TheSecondServerTakesOverAtTheThirdAttempt) {
    RemoteConfig config;
    EXPECT_EQ(config.getParseURL(0), "");

    config.configPath =
        ConfigPath::fromJson(R"({"server": ["a/", "b/"], "ads": [{"comApk": "org.x", "image": "x.png"}]})");
    // Attempts 0 and 1 use the first server and attempt 2 the second. Attempt 6 stays on the
    // second and does not run past the list.
    EXPECT_EQ(config.getParseURL(0) + config.getParseURL(1) + config.getParseURL(2) + config.getParseURL(6),
              "a/a/b/b/");
    EXPECT_EQ(config.configPath.value().ads.at(0).comApk, "org.x");

    config.configPath = ConfigPath::fromJson(R"({"server": ["only/"]})");
    EXPECT_EQ(config.getParseURL(2), "only/");
}

TEST(RemoteConfigTest, ABrokenFileGivesNoConfiguration) {
    // A field of the wrong type voids the whole result, just as broken syntax or a top-level list
    // does.
    for (const char* text : {"", "{", "[]", R"({"server": 5})", R"({"ads": [1]})"}) {
        EXPECT_FALSE(ConfigPath::fromJson(text)) << text;
    }
}

}  // namespace
}  // namespace vrillo
