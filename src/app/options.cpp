#include "app/options.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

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
    const bool wellFormed = in >> width >> between >> height && between == 'x' && in.eof();
    if (!wellFormed || std::min(width, height) < SMALLEST_SIDE || std::max(width, height) > LARGEST_SIDE) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
    }
    return {width, height};
}

std::filesystem::path defaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0') return std::filesystem::path(dataHome) / "vrillo";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return std::filesystem::path(home) / ".local/share/vrillo";
}

void describe(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.host.dataDir, "The player's data (default: $XDG_DATA_HOME/vrillo)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.host.size = parseSize(text); }, "Window size")
        ->type_name("WxH");
    parser.add_option("--scene", options.launch.scene, "Open this scene on top after start-up")->type_name("NAME");
    parser.add_option("--seed", options.host.seed, "Seed of the random generator")->type_name("N");
    parser.add_flag("--autoplay", options.launch.autoplay, "The ball jumps by itself");
    parser.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    auto* headless = parser.add_flag("--headless", options.headless, "No window or audio device; as fast as it runs");
    parser.add_option("--fps", options.fps, "Headless: steps a second (default: 60)")
        ->check(CLI::Range(1, HIGHEST_FPS));
    parser.add_option("--script", options.script, "Play these lines as input, then exit")->type_name("FILE");
    parser.add_option("--trace", options.trace, "Write what happens, one JSON object a line")->type_name("FILE");
    parser.add_option("--record-audio", options.recording, "Write the mixed output as a WAV file")
        ->type_name("FILE")
        ->needs(headless);
}

}  // namespace

std::optional<Options> parseOptions(int count, const char* const* arguments) {
    Options options;
    CLI::App parser("Vrillo, a rhythm game. The options are for development; a player needs none.", "vrillo");
    describe(parser, options);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    }
    options.host.dataDir =
        std::filesystem::absolute(options.host.dataDir.empty() ? defaultDataDir() : options.host.dataDir);
    return options;
}

}  // namespace vrillo
