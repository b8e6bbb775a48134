/*
 * Runs the game as a program: it reads the options, locks the data folder, builds a window or
 * headless host, and drives the game by frames or by a script. A failed write to the trace or
 * recording is not thrown through the engine. It is kept in a shared object that asks the game to
 * quit, and thrown again once driving has ended. Exceptions end in `main`, which prints them and
 * returns a failure code.
 */
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

#include "app/app.h"
#include "app/options.h"
#include "core/localisation/language_helper.h"
#include "core/localisation/phrase.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/trace.h"
#include "host/folder_lock.h"
#include "host/headless_host.h"
#include "host/interrupt.h"
#include "host/phone/desktop_phone_side.h"
#include "host/script/driver.h"
#include "host/script/script.h"
#include "host/standard_files.h"
#include "host/trace_file.h"
#include "host/wav_file.h"
#include "host/window/message_box.h"
#include "host/window/window_host.h"
#include "host/write_signals.h"

namespace vrillo {
namespace {

/// The first failure of a file that the game writes as it goes. It ends the game, and becomes its outcome.
class OutputFailure {
public:
    void guard(const std::function<void()>& write) {
        // After the first failure later writes are skipped, so its message is not replaced by one
        // that follows from it.
        if (failure_) return;
        try {
            write();
        } catch (const std::runtime_error& error) {
            failure_ = error.what();
            Platform::requestQuit();
        }
    }

    void rethrow() const {
        if (failure_) throw std::runtime_error(*failure_);
    }

private:
    std::optional<std::string> failure_;
};

std::unique_ptr<Host> makeHost(const Options& options, const std::shared_ptr<WavFile>& recording,
                               const std::shared_ptr<OutputFailure>& failure) {
    if (!options.headless) return std::make_unique<WindowHost>(options.host);
    auto host = std::make_unique<HeadlessHost>(options.host);
    host->fps = options.fps;
    if (recording) {
        // The callback shares ownership of the file and the failure, so both live as long as the
        // host can call it.
        host->onSound = [recording, failure](std::span<const std::int16_t> samples) {
            failure->guard([&] { recording->append(samples); });
        };
    }
    return host;
}

void drive(Host& host, const std::optional<Script>& script) {
    if (!script) {
        while (Host::running()) host.frame();
        return;
    }
    Driver driver(host);
    script->play(driver);
    // An interrupted script has not played to its end, so it must not count as a success.
    if (interrupted()) throw std::runtime_error("the script was interrupted");
}

void play(const Options& options) {
    setPrintedLogLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    const auto script = options.script.empty() ? std::nullopt : std::optional(Script::read(options.script));
    const auto trace = options.trace.empty() ? nullptr : std::make_shared<TraceFile>(options.trace);
    const auto recording =
        options.recording.empty() ? nullptr : std::make_shared<WavFile>(options.recording, Mixer::SAMPLE_RATE);
    const auto failure = std::make_shared<OutputFailure>();
    const auto host = makeHost(options, recording, failure);
    if (trace) {
        // Set before the game is wired and started, so that events of start-up reach the file too.
        Trace::setSink([trace, failure](const TraceEvent& event) { failure->guard([&] { trace->write(event); }); });
    }

    catchInterrupts();
    App::wire(*host);
    App::start(options.launch);
    try {
        drive(*host, script);
    } catch (const std::runtime_error&) {
        // A script that stopped because an output failed names the wrong cause.
        failure->rethrow();
        throw;
    }
    // The plain frame loop returns normally after a requested quit, so a failed output would pass
    // for success without this.
    failure->rethrow();
    if (recording) recording->close();
}

/// Two copies on one folder would each write their own profile over the other's.
int refuse(const Options& options, FolderLock::Refusal refusal) {
    const std::string folder = options.host.dataDir.string();
    const bool running = refusal == FolderLock::Refusal::HeldByAnother;
    printError(running ? "the game is already running with the data folder " + folder
                       : "the game cannot make sure that it runs alone on the data folder " + folder);
    if (!options.headless) {
        // No game has started here, so the language is worked out from the desktop's.
        const std::string language = LanguageHelper::gameLanguage(desktopLanguage());
        const std::string text = trIn(language, running ? "already_running"_phrase : "cannot_run_alone"_phrase);
        showMessageBox(text + "\n" + folder, trIn(language, "ok"_phrase));
    }
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace vrillo

int main(int count, char** arguments) {
    // Comes before any file is opened. A new file takes the lowest free descriptor, so with
    // standard output closed it could receive what is meant for the terminal.
    vrillo::openClosedStandardFiles();
    vrillo::ignoreWriteSignals();
    try {
        const auto options = vrillo::parseOptions(count, arguments);
        if (!options) return EXIT_SUCCESS;
        // Held in a local until `main` returns, so the lock outlasts everything that `play` makes
        // and destroys.
        const auto lock = vrillo::FolderLock::take(options->host.dataDir);
        if (const auto* refusal = std::get_if<vrillo::FolderLock::Refusal>(&lock)) {
            return vrillo::refuse(*options, *refusal);
        }
        vrillo::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        vrillo::printError(error.what());
        return EXIT_FAILURE;
    }
}
