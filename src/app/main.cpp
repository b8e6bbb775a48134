#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "app/app.h"
#include "app/options.h"
#include "core/localisation/language_helper.h"
#include "core/localisation/phrase.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/platform/trace.h"
#include "host/folder_lock.h"
#include "host/headless_host.h"
#include "host/interrupt.h"
#include "host/phone/desktop_phone_side.h"
#include "host/script/driver.h"
#include "host/script/script.h"
#include "host/trace_file.h"
#include "host/wav_file.h"
#include "host/window/message_box.h"
#include "host/window/window_host.h"

namespace vrillo {
namespace {

std::unique_ptr<Host> makeHost(const Options& options) {
    if (!options.headless) return std::make_unique<WindowHost>(options.host);
    auto host = std::make_unique<HeadlessHost>(options.host);
    host->fps = options.fps;
    if (!options.recording.empty()) {
        const auto file = std::make_shared<WavFile>(options.recording, Mixer::SAMPLE_RATE);
        host->onSound = [file](std::span<const std::int16_t> samples) { file->append(samples); };
    }
    return host;
}

void play(const Options& options) {
    setPrintedLogLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    const auto script = options.script.empty() ? std::nullopt : std::optional(Script::read(options.script));
    const auto trace = options.trace.empty() ? nullptr : std::make_shared<TraceFile>(options.trace);
    const auto host = makeHost(options);
    if (trace) Trace::setSink([trace](const TraceEvent& event) { trace->write(event); });

    catchInterrupts();
    App::wire(*host);
    App::start(options.launch);
    if (script) {
        Driver driver(*host);
        script->play(driver);
        if (interrupted()) throw std::runtime_error("the script was interrupted");
    } else {
        while (Host::running()) host->frame();
    }
}

/// Two copies on one folder would each write their own profile over the other's.
int refuseSecondCopy(const Options& options) {
    const std::string folder = options.host.dataDir.string();
    fmt::print(stderr, "vrillo: the game is already running with the data folder {}\n", folder);
    if (!options.headless) {
        const std::string language = LanguageHelper::gameLanguage(desktopLanguage());
        showMessageBox(trIn(language, "already_running"_phrase) + "\n" + folder, trIn(language, "ok"_phrase));
    }
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace vrillo

int main(int count, char** arguments) {
    try {
        const auto options = vrillo::parseOptions(count, arguments);
        if (!options) return EXIT_SUCCESS;
        const auto lock = vrillo::FolderLock::take(options->host.dataDir);
        if (!lock) return vrillo::refuseSecondCopy(*options);
        vrillo::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vrillo: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
