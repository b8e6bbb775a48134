/*
 * Tests the on-screen log that exists only in the debug stage. Messages go through static calls
 * into a list with the newest first, which the panel shows as text. Without the debug stage there
 * is no panel, and errors go to the engine's log instead.
 */
#include "devtools/log/ui_log.h"

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "support/complaints.h"
#include "support/game_test.h"
#include "support/run_bot.h"

namespace vrillo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class UILogTest : public GameTest {
protected:
    // The preference has to be set before booting, because the stage is decided at boot: a boot
    // without it makes no instance.
    void bootInDebugStage() {
        Prefs::setInt("debugStage", 1);
        bootWithoutScene();
        step();
    }
};

TEST_F(UILogTest, APlayerHasNoPanelAndErrorsReachTheEnginesLog) {
    boot();
    const Complaints complaints;
    UILog::LogError("broken");
    EXPECT_FALSE(UILog::instance());
    EXPECT_TRUE(UILog::events().empty());
    EXPECT_THAT(complaints.lines, ElementsAre("broken"));
}

TEST_F(UILogTest, KeepsTheElevenNewestAndFramesAnError) {
    bootInDebugStage();
    // A fixed clock makes the time stamps exact. 14:05:09 is written in twelve hours as 02:05:09
    // PM.
    setCalendar(2025y / 1 / 15, 14h + 5min + 9s);
    for (int number = 1; number <= 12; ++number) UILog::Log(std::to_string(number));
    ASSERT_EQ(UILog::events().size(), 11U);
    // Twelve messages went in and eleven stay, so the oldest now is 2.
    EXPECT_EQ(UILog::events().back(), "02:05:09 PM - 2\n");

    UILog::LogError("bad");
    // An error can take the list past eleven, because its frame is added with it.
    EXPECT_EQ(UILog::events().size(), 13U);
    EXPECT_THAT(textOf("LogText"), testing::StartsWith("--------------------\n02:05:09 PM - [ERROR] - bad\n"
                                                       "--------------------\n02:05:09 PM - 12\n"));
    EXPECT_EQ(UILog::instance()->debugIcon->color, UILog::instance()->errorColor);

    click("LogIcon");
    EXPECT_FALSE(isVisible("LogPanel"));
    EXPECT_TRUE(UILog::events().empty());
    EXPECT_EQ(UILog::instance()->debugIcon->color, WHITE);
}

TEST_F(UILogTest, OutlastsASceneLoadAndHearsTheNoteConversion) {
    bootInDebugStage();
    RunBot(*this).openRun("Ode to Joy");
    EXPECT_THAT(textOf("LogText"), HasSubstr("[GetNotes]: Total: "));
    click("Tune");
    waitScene("Scene/ExpansionSettings");
}

TEST_F(UILogTest, TheSwitchHidesItselfAndTheToolsForGood) {
    bootInDebugStage();
    click("DebugSwitch");
    for (const char* name : {"DebugSwitch", "Tune", "LogPanel"}) EXPECT_FALSE(isVisible(name)) << name;
    EXPECT_FALSE(UILog::isDebugMode());
    restart();
    EXPECT_FALSE(UILog::instance());
}

}  // namespace
}  // namespace vrillo
