/*
 * Turns the command line into checked options, or into nothing once the help has been printed.
 * `describe` ties each option to a field, directly or through a function that parses and checks
 * its text. After parsing come the checks that need several options at once, and last the data
 * folder is settled. Bad input leaves as an exception for the caller to print.
 */
#include "app/options.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/output_file.h"

namespace vrillo {
namespace {

constexpr int SMALLEST_SIDE = 16;
constexpr int LARGEST_SIDE = 8192;
constexpr int HIGHEST_FPS = 10000;

Vec2 parseSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    char between = 0;
    // The end of the text must be reached by the second number: "540x960" passes, "540x960px" does
    // not. Spaces before the parts are skipped, so "540 x 960" passes too.
    const bool wellFormed = in >> width >> between >> height && between == 'x' && in.eof();
    if (!wellFormed || std::min(width, height) < SMALLEST_SIDE || std::max(width, height) > LARGEST_SIDE) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
    }
    return {width, height};
}

template <class Number>
std::optional<Number> wholeNumber(const std::string& text) {
    Number value{};
    // `from_chars` takes no leading space or plus sign and reports overflow. Comparing the end
    // refuses text with a tail, such as "60fps".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::uint64_t parseSeed(const std::string& text) {
    const auto seed = wholeNumber<std::uint64_t>(text);
    if (!seed) throw CLI::ConversionError("--seed", std::vector<std::string>{text});
    return *seed;
}

int parseFps(const std::string& text) {
    // Read wider than an `int`, so that 3000000000 is reported as out of range and not as no whole
    // number.
    const auto fps = wholeNumber<long long>(text);
    if (!fps) throw CLI::ValidationError("--fps", fmt::format("{} is not a whole number", text));
    if (*fps < 1 || *fps > HIGHEST_FPS) {
        throw CLI::ValidationError("--fps", fmt::format("{} is not from 1 to {}", text, HIGHEST_FPS));
    }
    return static_cast<int>(*fps);
}

/// An empty value would stand for none, so it is refused as a missing one is.
const CLI::Validator NOT_EMPTY(
    [](const std::string& text) { return text.empty() ? std::string("the value is empty") : std::string(); }, "");

// An absolute XDG_DATA_HOME of /data gives /data/vrillo. Otherwise HOME decides: /home/player
// gives /home/player/.local/share/vrillo. With neither usable there is no fallback, and the player
// has to name a folder.
std::filesystem::path defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative one is to be ignored, so that the profile never depends on the current folder.
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "vrillo";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    // Likewise a relative one, which would start a new profile in each folder that the game is started from.
    if (!std::filesystem::path(home).is_absolute()) {
        throw std::runtime_error(fmt::format("HOME is not an absolute path ({}); name a folder with --data-dir", home));
    }
    return std::filesystem::path(home) / ".local/share/vrillo";
}

// The parser keeps references to the fields and to `options` itself, which it fills during
// `parse`. The options must therefore outlive the parser and stay in place until then.
void describe(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.host.dataDir, "The player's data (default: $XDG_DATA_HOME/vrillo)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.host.size = parseSize(text); }, "Window size")
        ->type_name("WxH");
    parser.add_option("--scene", options.launch.scene, "Open this scene on top after start-up")
        ->type_name("NAME")
        ->check(NOT_EMPTY);
    parser
        .add_option_function<std::string>(
            "--seed", [&options](const std::string& text) { options.host.seed = parseSeed(text); },
            "Seed of the random generator")
        ->type_name("N");
    parser.add_flag("--autoplay", options.launch.autoplay, "The ball jumps by itself");
    parser.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    auto* headless = parser.add_flag("--headless", options.headless, "No window or audio device; as fast as it runs");
    parser
        .add_option_function<std::string>(
            "--fps", [&options](const std::string& text) { options.fps = parseFps(text); },
            "Headless: steps a second (default: 60)")
        ->type_name("N");
    parser.add_option("--script", options.script, "Play these lines as input, then exit")->type_name("FILE");
    parser.add_option("--trace", options.trace, "Write what happens, one JSON object a line")
        ->type_name("FILE")
        ->check(NOT_EMPTY);
    // Needs `--headless` because the recording is fed by the headless host's sound callback; a
    // window host is never given it.
    parser.add_option("--record-audio", options.recording, "Write the mixed output as a WAV file")
        ->type_name("FILE")
        ->check(NOT_EMPTY)
        ->needs(headless);
}

/// Writing one would spoil the other, which a pipe or a device would not.
bool spoils(const std::filesystem::path& first, const std::filesystem::path& second) {
    if (first.empty() || second.empty() || !sameFile(first, second)) return false;
    std::error_code error;
    // A path that does not exist yet counts as well, since both outputs would create the same file
    // there. Naming /dev/null for both is allowed, as it is a device.
    const auto type = std::filesystem::status(first, error).type();
    return type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular;
}

// Runs after parsing because no single option knows the others. The first two checks keep an
// output from overwriting the script that is to be played.
void refuseSharedFiles(const Options& options) {
    if (spoils(options.trace, options.script)) throw std::runtime_error("--trace names the script");
    if (spoils(options.recording, options.script)) throw std::runtime_error("--record-audio names the script");
    if (spoils(options.trace, options.recording)) {
        throw std::runtime_error("--trace and --record-audio name the same file");
    }
}

/// Flushed at once, so that an output that cannot take it ends the game with an error, not in silence at the exit.
void printHelp(const std::string& help) {
    const bool written = std::fputs(help.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written) throw std::runtime_error(fmt::format("cannot write the help: {}", std::strerror(errno)));
}

}  // namespace

std::optional<Options> parseOptions(int count, const char* const* arguments) {
    Options options;
    CLI::App parser("Vrillo, a rhythm game. The options are for development; a player needs none.", "vrillo");
    describe(parser, options);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        printHelp(parser.help());
        return std::nullopt;
    }
    refuseSharedFiles(options);
    // The default is looked up just when no folder was given, so `--data-dir` works without HOME.
    // Made absolute at once, the path keeps its meaning even if the current folder changes later.
    options.host.dataDir =
        std::filesystem::absolute(options.host.dataDir.empty() ? defaultDataDir() : options.host.dataDir);
    return options;
}

}  // namespace vrillo
