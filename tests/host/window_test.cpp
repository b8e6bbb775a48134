/*
 * Drives the real window and audio code under a private X server, with xdotool for the mouse, the
 * keys and the window, and SDL's disk driver as the sound device. The game advances only inside
 * host->frame(), so the tests run frames through eventually() until the effect of an outside event
 * shows or a deadline passes. Sound failures are staged by turning the link that the disk driver
 * writes through to /dev/null, to a missing folder or to a named pipe. A device can then work,
 * fail to open, or block while it opens or writes. The environment has to be set before open(),
 * since SDL reads it when it starts.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/files.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "host/phone/phone_settings.h"
#include "host/window/window_host.h"
#include "support/logged_exceptions.h"
#include "support/scoped_environment.h"
#include "support/shell.h"
#include "support/showcase.h"
#include "support/temp_dir.h"

namespace vrillo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// An X server of the test's own.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const TempDir& dir) {
        // Xvfb picks a free display and writes its number to descriptor 3, the pipe. head waits
        // for that line, so the shell returns only when the server is ready, with an answer such
        // as "1234 0". Its other output goes to /dev/null so that it does not hold the shell's
        // output open. With -noreset the server keeps its state when the last client leaves.
        std::istringstream answer(runShell(dir.path(), R"(mkfifo number
            Xvfb -displayfd 3 -noreset -screen 0 1000x800x24 3>number >/dev/null 2>&1 &
            echo $! $(head -1 number))")
                                      .output);
        answer >> server_ >> number_;
    }
    ~VirtualDisplay() {
        // If the answer could not be read the process id is 0, and kill() with 0 would signal the
        // tests' own process group.
        if (server_ > 0) kill(server_, SIGTERM);
    }

    std::string name() const { return ":" + number_; }

private:
    pid_t server_ = 0;
    std::string number_;
};

// Gathers what reached the game, so that a test can tell a touch that arrived from a click that a
// button took.
struct Counter : Component {
    void onFrame() override {
        for (const Touch& touch : Input::touches()) touches += touch.phase == TouchPhase::Began ? 1 : 0;
        backs += Input::backPressed() ? 1 : 0;
    }
    void onPause(bool now) override { paused = now; }

    int touches = 0;
    int backs = 0;
    int clicks = 0;
    bool paused = false;
};

// The order of members matters: the folder comes before the server that uses it, the server before
// the DISPLAY value taken from it, and the host after them all. Destruction runs backwards, so the
// game closes its window while the server still lives.
class WindowTest : public testing::Test, LoggedExceptions {
protected:
    /// With a button on the whole of the lower left quarter, and a little beyond the middle.
    void open(const std::string& audioDriver) {
        const ScopedEnvironment audio("SDL_AUDIODRIVER", audioDriver);
        host.emplace(HostOptions{.dataDir = dir.path(), .size = Vec2(270, 480)});
        // Called from here and not from a constructor, so an override in a derived fixture takes
        // effect.
        wire(host->phoneSide().settings);
        const Object root = Scenes::mainRoot()->addChild("Page");
        root->add<Canvas>();
        counter = root->add<Counter>();
        const Object button = root->addChild("Button", {.anchorMin = {0, 0}, .anchorMax = {0.6F, 0.5F}});
        button->add<Shape>(WHITE);
        button->add<Button>(counter, [this] { ++counter->clicks; });
        host->frame();
        // The search waits until the window exists. The line break is cut off because the id is
        // put into the middle of later commands.
        window_ = runShell(dir.path(), "xdotool search --sync --name '^Vrillo$' | tr -d '\\n'").output;
    }

    /// Before the first frame.
    virtual void wire(PhoneSettings& /*settings*/) {}

    /// `{0}` stands for the window.
    void xdotool(const std::string& command) {
        ASSERT_EQ(runShell(dir.path(), "xdotool " + fmt::format(fmt::runtime(command), window_)).exitCode, 0);
    }

    [[nodiscard]] bool eventually(const std::function<bool()>& condition) {
        // The condition runs again after the loop, so it must have no side effects. With the
        // deadline passed, that last call gives the answer.
        for (const auto deadline = Clock::now() + 30s; !condition() && Clock::now() < deadline;) host->frame();
        return condition();
    }

    TempDir dir;

private:
    VirtualDisplay display_{dir};
    ScopedEnvironment displayName_{"DISPLAY", display_.name()};
    ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "x11"};
    std::string window_;

protected:
    std::optional<WindowHost> host;
    Handle<Counter> counter;
};

TEST_F(WindowTest, MouseAndKeysReachASilentGameAlsoWhenItIsLetterBoxed) {
    open("no such driver");
    // The button covers the left 0.6 * 270 = 162 of the width and the lower 240 of the height. The
    // click at 200 misses it and the one at 60 hits, so two touches make one click.
    xdotool("mousemove --window {0} 200 400 click 1 mousemove --window {0} 60 400 click 1");
    ASSERT_TRUE(eventually([this] { return counter->touches == 2 && counter->clicks == 1; }));

    // Space, Left and Right each make a touch, which brings the count to 5; Escape counts as back.
    xdotool("windowfocus --sync {0} key space key Left key Right key Escape");
    ASSERT_TRUE(
        eventually([this] { return counter->touches == 5 && counter->backs == 1 && Input::touches().empty(); }));
    EXPECT_EQ(counter->clicks, 1) << "a jump key pressed the button under its touch";

    xdotool("windowmove {0} 0 0 windowsize --sync {0} 960 640");
    ASSERT_TRUE(eventually([] { return Screen::size() == Vec2(360, 640); }));
    // A 360x640 screen in a window 960 wide leaves bars of 300. The click at 60 falls in the bar;
    // the one at 320 is 20 inside the screen, on the button.
    xdotool("mousemove --window {0} 60 600 click 1 mousemove --window {0} 320 600 click 1");
    ASSERT_TRUE(eventually([this] { return counter->clicks == 2; }));
    EXPECT_EQ(counter->touches, 6) << "the black bar took a touch";
}

TEST_F(WindowTest, TheShowcaseAnswersARealClickWithADialogAndASound) {
    const ScopedEnvironment sink("SDL_DISKAUDIOFILE", dir / "sound.raw");
    open("disk");
    const Object showcase = instantiate(buildShowcase, Scenes::mainRoot());
    host->frame();
    const Vec2 pixel = tapPointOf(findObject("Row 1/Play")).value();
    // The doubled braces come out of this format as {0}, which xdotool() then fills with the
    // window. The height is turned round because xdotool counts from the top and the screen from
    // the bottom.
    xdotool(fmt::format("mousemove --window {{0}} {:.0f} {:.0f} click 1", pixel.x, Screen::size().y - pixel.y));
    EXPECT_TRUE(eventually([showcase] { return showcase->find("Dialog")->activeSelf(); }));
    // Silence is written as zero bytes, so any other byte is sound.
    EXPECT_TRUE(eventually(
        [this] { return readTextFile(dir / "sound.raw").value_or("").find_first_not_of('\0') != std::string::npos; }));
}

TEST_F(WindowTest, TheClockFollowsTheAudioDeviceAndBothStopWhileMinimised) {
    // This device takes its sound about ten times too fast.
    const ScopedEnvironment sink("SDL_DISKAUDIOFILE", "/dev/null");
    const ScopedEnvironment pace("SDL_DISKAUDIODELAY", "1");
    const auto start = Clock::now();
    open("disk");
    EXPECT_GT(Audio::outputLatency().value_or(0), 0);
    // Game time can get two seconds ahead of the wall clock only if it is led by the device that
    // runs too fast.
    ASSERT_TRUE(eventually([start] { return Time::now() * 1s > Clock::now() - start + 2s; }));

    xdotool("windowunmap --sync {0}");
    ASSERT_TRUE(eventually([this] { return counter->paused; }));
    const double time = Time::now();
    const auto mixed = Audio::mixer().position();
    // Frames still run while the window is hidden, but neither the clock nor the mixer may move.
    for (int i = 0; i < 3; ++i) host->frame();
    EXPECT_EQ(Time::now(), time);
    EXPECT_EQ(Audio::mixer().position(), mixed);

    xdotool("windowmap --sync {0}");
    EXPECT_TRUE(eventually([&] { return !counter->paused && Audio::mixer().position() > mixed; }));
}

TEST_F(WindowTest, ARestoredWindowGoesOnFromWhereItWasMinimised) {
    open("no such driver");
    for (int i = 0; i < 3; ++i) host->frame();
    xdotool("windowunmap --sync {0}");
    ASSERT_TRUE(eventually([this] { return counter->paused; }));
    const double time = Time::unscaledNow();
    for (int i = 0; i < 3; ++i) host->frame();

    xdotool("windowmap --sync {0}");
    ASSERT_TRUE(eventually([this] { return !counter->paused; }));
    // Leaves room for about one frame, but not for the time spent minimised.
    EXPECT_LT(Time::unscaledNow() - time, 0.02);
}

constexpr SDL_AudioDeviceID MOST_SOUND_DEVICES = 16;

std::optional<SDL_AudioDeviceID> playingSoundDevice() {
    // Number 0 is never a device in SDL, and a number that is not open reports itself as stopped,
    // so trying each one is enough.
    for (SDL_AudioDeviceID device = 1; device <= MOST_SOUND_DEVICES; ++device) {
        if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) return device;
    }
    return std::nullopt;
}

/// As SDL says that it has lost a device.
void removeSoundDevice(SDL_AudioDeviceID device) {
    // SDL copies the event into its queue, so nothing happens before a later frame takes it out.
    SDL_Event event{.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = device}};
    SDL_PushEvent(&event);
}

/// A named pipe that a sound device can be made to write into. Until it is listened to, a device that opens it waits;
/// until it is read, one that writes into it is stuck once it is full.
class Fifo {
public:
    explicit Fifo(fs::path path) : path_(std::move(path)) {
        // A device cut off while it writes fails its write rather than ending the tests.
        std::signal(SIGPIPE, SIG_IGN);
        if (mkfifo(path_.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make " + path_.string());
    }
    // A Fifo local to a test goes before the fixture's host, so a device thread that still hangs
    // on it is let go before the game is taken down.
    ~Fifo() { cut(); }
    // A copy would close the same descriptor a second time.
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    const fs::path& path() const { return path_; }
    // Without blocking, the open returns even when nobody writes yet; it also releases a writer
    // that waits in its own open.
    void listen() { reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK); }
    bool full() const {
        int queued = 0;
        // Compares the bytes waiting with the pipe's capacity. Before listen() there is no
        // descriptor, the call fails and the answer is false.
        return ioctl(reader_, FIONREAD, &queued) == 0 && queued >= fcntl(reader_, F_GETPIPE_SZ);
    }
    /// Lets a device that waits or is stuck go on: its writes fail from now on.
    void cut() {
        if (cut_) return;
        cut_ = true;
        // A writer still waiting in its open needs a reader to appear first; closing that reader
        // then makes its writes fail.
        if (reader_ < 0) listen();
        ::close(reader_);
    }
    bool wasCut() const { return cut_; }

private:
    fs::path path_;
    int reader_ = -1;
    bool cut_ = false;
};

/// Where the system says that each thread of this process waits: "wait_for_partner" while it opens a pipe that nothing
/// reads, "0" where it does not say.
std::vector<std::string> threadWaits() {
    std::vector<std::string> waits;
    for (const fs::directory_entry& thread : fs::directory_iterator("/proc/self/task")) {
        // A file of the system's, whose size says nothing of what it holds.
        std::ifstream wchan(thread.path() / "wchan");
        std::string wait;
        waits.push_back(std::getline(wchan, wait) ? wait : "0");
    }
    return waits;
}

// Lets the sound device fail, vanish and return while the game runs, and follows what the player
// is told through the toast.
class SoundDeviceTest : public WindowTest {
protected:
    /// Where SDL's disk driver writes: through a link that can be turned elsewhere while the game runs.
    void soundGoesTo(const fs::path& target) {
        // The new link is made under another name and renamed over the old one in a single step,
        // so a device that opens it meanwhile finds either the old target or the new one. The
        // rename also frees the name for the next call.
        const fs::path next = dir / "sink.next";
        fs::create_symlink(target, next);
        fs::rename(next, dir / "sink");
    }

    void open() { WindowTest::open("disk"); }

    void wire(PhoneSettings& settings) override {
        settings.texts = [this] {
            // Counts how often the game asks for its texts, so a test can tell that no message was
            // given even when the toast looks the same.
            ++told;
            return PhoneTexts{.soundMissing = "missing", .soundLost = "lost", .soundBack = "back"};
        };
        settings.playsRun = [](const std::string& scene) { return scene == "Run"; };
    }

    static std::string toast() {
        const Object message = findObject("Toast/Bubble/Message");
        return message ? message->get<Text>()->text() : std::string();
    }

    [[nodiscard]] bool toastSays(const std::string& text) {
        return eventually([&] { return toast() == text; });
    }

    /// Does `step` while `fifo` holds the sound device, and says whether it waited until the fifo was cut.
    [[nodiscard]] static bool waitsFor(Fifo& fifo, const std::function<void()>& step) {
        std::promise<void> done;
        // The step runs on the test's own thread and could block for good. After 30 seconds the
        // watchdog cuts the pipe, so the test fails instead of hanging.
        std::thread watchdog([&fifo, isDone = done.get_future()] {
            if (isDone.wait_for(30s) == std::future_status::timeout) fifo.cut();
        });
        step();
        done.set_value();
        // Joined before the result is read, as the watchdog may be the one that writes it.
        watchdog.join();
        return fifo.wasCut();
    }

    [[nodiscard]] bool endWaitsFor(Fifo& fifo) {
        return waitsFor(fifo, [this] { host.reset(); });
    }

    int told = 0;
    // The disk driver cannot create a file in a folder that does not exist, so opening the device
    // fails.
    const fs::path nowhere = dir / "no such folder" / "sound.raw";

private:
    // Kept for the whole test, unlike the value set in WindowTest::open(), because devices are
    // opened again long after that has returned.
    ScopedEnvironment driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedEnvironment sink_{"SDL_DISKAUDIOFILE", (dir / "sink").string()};
};
TEST_F(SoundDeviceTest, IsLookedForFromTheStartAnywhereAndAtOnceWhenARunBeginsOrStartsAgainAndThePlayerIsTold) {
    soundGoesTo(nowhere);
    open();
    ASSERT_TRUE(toastSays("missing"));
    EXPECT_EQ(Audio::outputLatency(), 0);
    soundGoesTo("/dev/null");
    ASSERT_TRUE(toastSays("back"));
    EXPECT_GT(Audio::outputLatency().value_or(0), 0);
    EXPECT_TRUE(playingSoundDevice());

    removeSoundDevice(playingSoundDevice().value());
    // Takes in the removal first; without this frame the latency of the old device would satisfy
    // the next check.
    host->frame();
    ASSERT_TRUE(eventually([] { return Audio::outputLatency().value_or(0) > 0; }));
    EXPECT_TRUE(playingSoundDevice());
    // Still the "missing" and "back" from before. The replacement opened without a gap, so the
    // player hears of nothing.
    EXPECT_EQ(told, 2) << "another device opened at once";

    soundGoesTo(nowhere);
    removeSoundDevice(playingSoundDevice().value());
    ASSERT_TRUE(toastSays("lost"));
    soundGoesTo("/dev/null");
    Scenes::add("Run", [](Object) {});
    Scenes::loadAdditive("Run");
    // Well before the next look of every few seconds.
    for (const auto end = Clock::now() + 1s; Clock::now() < end;) host->frame();
    EXPECT_EQ(toast(), "back") << "not looked for at the start of a run";
    // "lost" and "back" have been added to the earlier two.
    EXPECT_EQ(told, 4);

    soundGoesTo(nowhere);
    removeSoundDevice(playingSoundDevice().value());
    ASSERT_TRUE(toastSays("lost"));
    soundGoesTo("/dev/null");
    host->lookForSound();
    for (const auto end = Clock::now() + 1s; Clock::now() < end;) host->frame();
    EXPECT_EQ(toast(), "back") << "not looked for when the run starts again";
}

TEST_F(SoundDeviceTest, OneThatGoesAwayWhileItOpensIsNotTakenForOneThatPlays) {
    soundGoesTo("/dev/null");
    open();
    const SDL_AudioDeviceID device = playingSoundDevice().value();
    Fifo fifo(dir / "fifo");
    soundGoesTo(fifo.path());
    removeSoundDevice(device);
    host->frame();
    // The device that takes its place waits for the pipe, and has the same number.
    removeSoundDevice(device);
    host->frame();
    // The waiting open now succeeds, although the device has already been reported as removed. The
    // game must go by the report and say "lost".
    fifo.listen();
    soundGoesTo("/dev/null");
    ASSERT_TRUE(toastSays("lost"));
    fifo.cut();
    ASSERT_TRUE(toastSays("back"));
    EXPECT_TRUE(playingSoundDevice());
}

TEST_F(SoundDeviceTest, TheGameEndsWithoutWaitingForOneThatIsStuck) {
    Fifo fifo(dir / "fifo");
    fifo.listen();
    soundGoesTo(fifo.path());
    open();
    // Nothing reads the pipe, so once it is full the device's thread hangs in its write.
    ASSERT_TRUE(eventually([&] { return fifo.full(); }));
    EXPECT_FALSE(endWaitsFor(fifo));
}

TEST_F(SoundDeviceTest, TheGameStartsAndEndsWithoutWaitingForOneThatIsBeingOpened) {
    Fifo fifo(dir / "fifo");
    soundGoesTo(fifo.path());
    // Nobody listens yet, so the device hangs in its open. The start has to go on without it and
    // say that sound is missing.
    EXPECT_FALSE(waitsFor(fifo, [this] { open(); }));
    ASSERT_TRUE(toastSays("missing"));
    EXPECT_FALSE(endWaitsFor(fifo));
}

TEST_F(SoundDeviceTest, TheGameEndsWithoutWaitingForOneThatIsBeingReopened) {
    soundGoesTo("/dev/null");
    open();
    Fifo fifo(dir / "fifo");
    soundGoesTo(fifo.path());
    removeSoundDevice(playingSoundDevice().value());
    // Waits until exactly one thread is held in opening the pipe; ending the game any earlier
    // would not test that state.
    if (!eventually([] { return std::ranges::count(threadWaits(), "wait_for_partner") == 1; })) {
        // Skips only if the system gives no thread's state at all. If it gives some, the missing
        // open is a real failure.
        if (std::ranges::all_of(threadWaits(), [](const std::string& wait) { return wait == "0"; })) {
            GTEST_SKIP() << "the system does not say where this process's threads wait";
        }
        FAIL() << "no device was opened on the pipe";
    }
    EXPECT_FALSE(endWaitsFor(fifo));
}

TEST_F(WindowTest, ASecondCopyOnAFolderSaysInTheDesktopsMessageBoxThatTheGameIsRunning) {
    // Keeps the first copy running for far longer than the test needs, so it still has the folder
    // when the second one starts.
    ASSERT_TRUE(writeFile(dir / "waiting", asBytes("wait 10000000\n")));
    const std::string game = builtProgram("vrillo") + " --data-dir data";
    BackgroundShell first(dir.path(), game + " --headless --script waiting --trace first.jsonl");
    waitUntilEntered(dir / "first.jsonl");

    // The box needs a locale that is installed to show the player's letters.
    BackgroundShell second(dir.path(), "env -u LANGUAGE LC_ALL=C.UTF-8 " + game + " 2>second.log");
    const std::string box =
        runShell(dir.path(), "timeout 60 xdotool search --sync --onlyvisible --name '^Vrillo$' | head -1 | tr -d '\\n'")
            .output;
    ASSERT_FALSE(box.empty()) << "no message box";
    // The window id is already in the command, so there is no {0} to fill. Return closes the box,
    // and only then does the second copy exit.
    xdotool("windowfocus " + box + " key Return");
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(readTextFile(dir / "second.log").value_or(""), testing::HasSubstr("already running"));
}

}  // namespace
}  // namespace vrillo
