/*
 * Runs the game without a window, on simulated time, and checks what a script, a command-line
 * option or a broken data folder leads to. Each test sets up its conditions first, such as the
 * frame rate, the seed, scenes or files on disk, then starts the game or lets frames pass, and
 * last compares state, trace or sound. What must hold from the first frame is set between quit()
 * and the next boot. Times and random draws can be compared exactly, because they follow from the
 * frame rate and the seed.
 */
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/app/game_system.h"
#include "core/events/event_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/job.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "host/script/script.h"
#include "host/trace_file.h"
#include "support/game_test.h"
#include "support/store_holder.h"

namespace vrillo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class HeadlessTest : public GameTest {
protected:
    static Object addCanvas(std::string name) {
        const Object root = Scenes::mainRoot()->addChild(std::move(name));
        root->add<Canvas>();
        return root;
    }

    // Every call takes a new Driver, so no playing state passes from one script to the next. A
    // command that fails throws out of play().
    void play(std::string_view script) {
        Driver player = driver();
        Script(script).play(player);
    }
};

struct TouchWatcher : Component {
    // Only touches that begin are kept, with the unscaled time, so a held finger counts once
    // however many frames it lasts.
    void onFrame() override {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began) touches.emplace_back(Time::unscaledNow(), touch.position);
        }
    }

    std::vector<std::pair<double, Vec2>> touches;
};

// The 1000x800 window shows a 600x800 screen with a bar of (1000 - 600) / 2 = 200 on each side. A
// tap at 0.25 is at 250 in the window and so 50 in the screen; 0.75 from the top is 600, or 200
// from the bottom. At 50 frames a second the frame after second 1 comes at 1.02.
TEST_F(HeadlessTest, ATapGoesDownInTheNextFrameAtItsFractionOfTheWindow) {
    setScreenSize(1000, 800);
    setFps(50);
    EXPECT_EQ(Screen::size(), Vec2(600, 800));
    const auto watcher = Scenes::mainRoot()->addChild("Watcher")->add<TouchWatcher>();

    play("at 1\ntap 0.25 0.75");
    ASSERT_EQ(watcher->touches.size(), 1U);
    EXPECT_NEAR(watcher->touches[0].first, 1.02, 1e-9);
    EXPECT_EQ(watcher->touches[0].second, Vec2(50, 200));
}

TEST_F(HeadlessTest, AClickScrollsToItsTargetButDoesNotPassThroughACover) {
    const auto list = addCanvas("Page")->addChild("List", {.sizeDelta = {800, 600}})->add<ScrollView>();
    list->content()->setHeight(4000);
    std::vector<int> clicked;
    for (int i = 0; i < 20; ++i) {
        // Twenty rows of 200 fill the 4000 exactly. The list shows 600 of it, so row 17, which
        // starts 3400 down, can be clicked only after scrolling.
        const Object row = list->content()->addChild(fmt::format("Row {}", i),
                                                     {{0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {0, -200 * i}, {800, 200}});
        row->addChild("Play", {.sizeDelta = {200, 100}})->add<Button>(row, [&clicked, i] { clicked.push_back(i); });
    }
    step();
    EXPECT_FALSE(isVisible("Row 17"));

    // The first name matches a button in several rows and takes row 0; the second gives the row
    // too. The drag comes last so that the list is still moving when the script ends.
    play("click Play\nclick Row 17/Play\ndrag 0.5 0.4 0.5 0.6");
    EXPECT_THAT(clicked, ElementsAre(0, 17));
    EXPECT_TRUE(list->isMoving());

    addCanvas("Cover")->add<Shape>(BLACK);
    EXPECT_THAT([this] { play("wait 3\nclick Play"); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 2")));
    EXPECT_EQ(clicked.size(), 2U);
}

TEST_F(HeadlessTest, TheTraceHoldsScenesEventsJumpsAndExceptions) {
    TraceFile file(dir / "trace");
    // The message holds a quote, a line break and a byte that is not UTF-8. Unescaped, the break
    // would split the event over two lines, and the parser throws on the bad byte.
    Scenes::add("Test", [](Object) { throw std::runtime_error("a \"quoted\"\n\xFF fault"); });
    Scenes::add("Scene/Empty", [](Object) {});
    wait(0.5);
    EventManager::TriggerEvent(GameEvent{GameEvent::EVENT_GAMESTART});
    Trace::jump(true);
    open("Scene/Empty");
    Scenes::loadAdditive("Test");
    step();
    EXPECT_EQ(takeExceptions().size(), 1U);
    for (const TraceEvent& event : trace) file.write(event);

    // The trace file is still open here, so each event must have reached the disk when write()
    // returned.
    std::ifstream in(dir / "trace");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines[0], R"({"t":0.5,"event":"game","name":"GameStart"})"_json);
    EXPECT_EQ(lines[1], R"({"t":0.5,"event":"jump","perfect":true})"_json);
    // One frame at 60 a second after 0.5, rounded to six decimals: 0.5 + 1/60 = 0.516667.
    EXPECT_EQ(lines[2], R"({"t":0.516667,"event":"scene","name":"Scene/Empty"})"_json);
    EXPECT_EQ(lines[3]["event"], "exception");
    EXPECT_THAT(lines[3]["what"].get<std::string>(), HasSubstr("a \"quoted\"\n"));
}

TEST_F(HeadlessTest, SoundAndCalendarKeepTheGamesTimeAtAnyFrameRate) {
    // At 7 frames a second a frame lasts about 143 ms and is no round decimal, so a rounding error
    // that adds up would show. Three and four seconds are still whole numbers of frames at each
    // rate.
    for (const int fps : {7, 60, 144}) {
        quit();
        setFps(fps);
        bootWithoutScene();
        const Calendar::Moment start = Calendar::now();
        audio.clear();
        recordAudio();
        wait(3);
        SoundManager::playSoundOnClick();
        wait(1);

        const auto heard = std::ranges::find_if(audio, [](std::int16_t sample) { return sample != 0; });
        // Two channels at 44100 make 88200 samples a second. If nothing was heard, the search ends
        // at the end of the recording, near 4, and the check fails.
        EXPECT_NEAR(static_cast<double>(heard - audio.begin()) / (2 * 44100), 3, 0.002) << fps;
        EXPECT_EQ(Calendar::now() - start, std::chrono::seconds(4));
    }
}

/// Traces a random number whenever a piece of background work, which takes that long, has ended.
Routine traceWork(std::chrono::milliseconds duration) {
    const auto work = [duration](const std::stop_token&) {
        std::this_thread::sleep_for(duration);
        return 0;
    };
    // Each round draws twice, once for the trace and once for the pause, so a change in the order
    // of draws shows in later rounds.
    for (int i = 0; i < 3; ++i) {
        const Job<int> job(work);
        co_await job;
        Trace::gameEvent(fmt::to_string(Random::value()));
        co_await seconds(Random::value());
    }
}

TEST_F(HeadlessTest, TheTraceFollowsFromTheSeedHoweverLongBackgroundWorkTakes) {
    const auto traceOf = [this](int seed, int milliseconds) {
        quit();
        setSeed(seed);
        Routines::start(Owner::game(), traceWork(std::chrono::milliseconds(milliseconds)));
        wait(4);
        // Returned by value: the copy outlives the next quit().
        return trace;
    };
    const auto first = traceOf(1, 0);
    EXPECT_EQ(first.size(), 3U);
    EXPECT_EQ(first, traceOf(1, 20));
    EXPECT_NE(first, traceOf(2, 0));
}

TEST_F(HeadlessTest, ARestartKeepsTheProfileAndNothingElse) {
    setSeed(5);
    bootWithoutScene();
    const std::size_t objects = objectCount();
    // The first draw after the start, to be compared with the first one after the restart. Another
    // draw before either would break the comparison.
    const float draw = Random::value();
    const Object leftOver = addCanvas("Left Over");
    Prefs::setInt("unsaved", 3);
    GameSystem::currentScene() = "Shop";
    Time::setScale(0);
    InputQueue::touchDown(0, {1, 1});

    restart();
    EXPECT_EQ(Prefs::getInt("unsaved"), 3);
    EXPECT_FALSE(leftOver);
    EXPECT_EQ(objectCount(), objects);
    EXPECT_EQ(Random::value(), draw);
    EXPECT_EQ(GameSystem::currentScene(), "Loading");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(HeadlessTest, TheSceneOfTheCommandLineOpensOnTopAfterStartUp) {
    Scenes::add("Scene/Empty", [](Object) {});
    launch = {.scene = "Scene/Empty", .autoplay = true};
    boot();
    waitScene("Scene/Empty");
    wait(1);
    EXPECT_TRUE(Scenes::isLoaded("Scene/Empty"));
    EXPECT_TRUE(GameSystem::instance()->isAutoplay);
}

TEST_F(HeadlessTest, ThePlayerIsToldWhenNothingCanBeSaved) {
    quit();
    std::filesystem::remove_all(dataDir());
    // A file where the folder should be makes creating anything inside it fail.
    ASSERT_TRUE(writeFile(dataDir(), asBytes("a file in the folder's place")));
    bootWithoutScene();
    waitUntil([] { return isVisible("Toast"); });
    EXPECT_THAT(textOf("Toast"), testing::AllOf(HasSubstr("read-only or full"), HasSubstr(dataDir().string())));
}

TEST_F(HeadlessTest, ThePlayerIsToldWhenAnotherProgramHoldsTheStore) {
    // This first start and quit leave a store behind for the holder to take.
    bootWithoutScene();
    quit();
    const std::filesystem::path store = dataDir() / "prefs.db";
    const StoreHolder holder(store);
    bootWithoutScene();
    waitUntil([] { return isVisible("Toast"); });
    EXPECT_THAT(textOf("Toast"), testing::AllOf(HasSubstr("Another program is using its file"), HasSubstr(store)));
}

TEST_F(HeadlessTest, ThePlayerIsToldOnceThatADamagedProfileWasKeptAside) {
    quit();
    ASSERT_TRUE(writeFile(dataDir() / "prefs.db", asBytes(std::string(5000, 'x'))));
    bootWithoutScene();
    waitUntil([] { return isVisible("Toast"); });
    EXPECT_THAT(textOf("Toast"),
                testing::AllOf(HasSubstr("could not be read"), HasSubstr(dataDir() / "prefs.db.damaged")));

    restart();
    wait(3);
    EXPECT_FALSE(isVisible("Toast"));
}

}  // namespace
}  // namespace vrillo
