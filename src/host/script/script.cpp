/*
 * Turns a script into a list of functions and later runs them in order on a driver. The whole text
 * is parsed before anything is played, so a mistake in the last line shows before the first
 * command runs. The first word of a line chooses the command, and `Arguments` reads the rest from
 * a view of the text. The functions keep their own copies of names, paths and numbers, so the text
 * need not outlive the parsing. Errors of both stages are thrown again with the number of their
 * line.
 */
#include "host/script/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/platform.h"
#include "host/script/driver.h"

namespace vrillo {
namespace {

using Command = std::function<void(Driver&)>;

constexpr double SCENE_PATIENCE_SECONDS = 600;
// The carriage return is among them, so that lines ending in "\r\n" read like others.
constexpr std::string_view BLANKS = " \t\r";
/// What some editors put at the start of a UTF-8 file.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    // Text of nothing but blanks has to stop here, since `substr` throws for a start of `npos`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// Cuts the text up to the next separator off the front.
std::string_view cut(std::string_view& text, std::string_view separators) {
    // Without a separator `npos` makes the front the whole text, and the limit in the next line
    // keeps the cut from going past the end. "0.5 0.3" gives "0.5" and leaves "0.3".
    const std::string_view front = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

/// Nothing when the word is not a number. One too small for a double rounds to 0; one too large has nothing to round
/// to.
std::optional<double> numberIn(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be used up, so "1.5s" is no number.
    if (end != word.data() + word.size()) return std::nullopt;
    // `from_chars` reports too large and too small alike and leaves the value alone. `strtod`
    // tells them apart: "1e999" gives `HUGE_VAL` and "1e-999" gives 0.
    if (error == std::errc::result_out_of_range) value = std::strtod(std::string(word).c_str(), nullptr);
    if (value == HUGE_VAL) throw std::runtime_error(fmt::format("\"{}\" is too large", word));
    return error == std::errc() || error == std::errc::result_out_of_range ? std::optional(value) : std::nullopt;
}

/// What follows the command word of a line.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(trimmed(text)) {}

    /// Never negative.
    double number() {
        const std::string_view word = cut(rest_, BLANKS);
        // Several blanks may part two words. After "0.1" is cut from "0.1  0.2" one blank is left,
        // and the next word would come out empty.
        rest_ = trimmed(rest_);
        const auto value = numberIn(word);
        // `numberIn` lets "nan" and negative numbers through, even an infinite one, so they are
        // refused here.
        if (!value || !std::isfinite(*value) || *value < 0) {
            throw std::runtime_error(fmt::format("expected a number from 0 up, found \"{}\"", word));
        }
        return *value;
    }

    Vec2 point() {
        const double x = number();
        const double y = number();
        // Only the upper bound needs a check, as `number` has refused what is below 0.
        if (x > 1 || y > 1) throw std::runtime_error("positions are fractions of the window, from 0 to 1");
        return {x, y};
    }

    /// All the rest, so that names and paths may hold blanks.
    std::string text() {
        if (rest_.empty()) throw std::runtime_error("a name or a path is missing");
        // Leaves nothing behind, so that `expectEnd` is content after a command that takes text.
        return std::string(std::exchange(rest_, {}));
    }

    void expectEnd() const {
        if (!rest_.empty()) throw std::runtime_error(fmt::format("unexpected \"{}\"", rest_));
    }

private:
    // Trimmed at both ends whenever a reader starts, so it is empty exactly when nothing is left.
    // It points into the script's text.
    std::string_view rest_;
};

// The captures read the arguments while the function is being made, not when it is called, so a
// bad argument fails during parsing.
Command parseCommand(std::string_view word, Arguments& in) {
    if (word == "wait") return [seconds = in.number()](Driver& driver) { driver.wait(seconds); };
    if (word == "at") return [t = in.number()](Driver& driver) { driver.waitUntilTime(t); };
    if (word == "wait-scene") {
        return [name = in.text()](Driver& driver) { driver.waitScene(name, SCENE_PATIENCE_SECONDS); };
    }
    if (word == "tap") return [spot = in.point()](Driver& driver) { driver.tap(spot); };
    if (word == "drag") {
        const Vec2 from = in.point();
        return [from, to = in.point()](Driver& driver) { driver.drag(from, to); };
    }
    if (word == "click") return [name = in.text()](Driver& driver) { driver.click(name); };
    if (word == "back") return [](Driver& driver) { driver.back(); };
    if (word == "pick") return [path = in.text()](Driver& driver) { driver.pick(path); };
    if (word == "screenshot") return [path = in.text()](Driver& driver) { driver.screenshot(path); };
    if (word == "quit") return [](Driver&) { Platform::requestQuit(); };
    throw std::runtime_error(fmt::format("unknown command \"{}\"", word));
}

[[noreturn]] void throwAtLine(int number, const std::exception& cause) {
    throw std::runtime_error(fmt::format("script line {}: {}", number, cause.what()));
}

}  // namespace

Script::Script(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    // Skipped lines are counted too, so the number is the one that an editor shows.
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = trimmed(cut(text, "\n"));
        if (line.empty() || line.starts_with('#')) continue;
        try {
            const std::string_view word = cut(line, BLANKS);
            Arguments arguments(line);
            lines_.push_back({number, parseCommand(word, arguments)});
            // Catches words left over: "wait 1 2" fails with unexpected "2".
            arguments.expectEnd();
        } catch (const std::runtime_error& error) {
            throwAtLine(number, error);
        }
    }
}

Script Script::read(const std::filesystem::path& path) {
    // Read as a stream, so that it may be a pipe.
    std::ifstream in(path);
    if (!in) {
        const int cause = errno != 0 ? errno : EIO;
        throw std::system_error(cause, std::generic_category(), "cannot read the script " + path.string());
    }
    // Opening a directory for reading can succeed on POSIX systems, and it would then pass for an
    // empty script.
    if (std::filesystem::is_directory(path)) throw std::runtime_error("cannot read the script " + path.string());
    return Script(std::string(std::istreambuf_iterator<char>(in), {}));
}

void Script::play(Driver& driver) const {
    for (const Line& line : lines_) {
        if (!driver.running()) return;
        try {
            line.perform(driver);
        } catch (const std::runtime_error& error) {
            throwAtLine(line.number, error);
        }
    }
}

}  // namespace vrillo
