/*
 * Turns integers and UTC moments into text for `Prefs` and back. `stamp` writes the very format
 * that `ageOf` parses, so the two must change together.
 */
#include "core/util/stored_values.h"

#include <ctime>
#include <string>

#include <fmt/chrono.h>

#include "core/util/read_number.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"

namespace vrillo::StoredValues {
namespace {

std::time_t now() {
    return std::chrono::floor<std::chrono::seconds>(Calendar::now()).time_since_epoch().count();
}

}  // namespace

std::int64_t getLong(std::string_view key) {
    return readNumber<std::int64_t>(Prefs::getString(key)).value_or(0);
}

void setLong(std::string_view key, std::int64_t value) {
    Prefs::setString(key, std::to_string(value));
}

void stamp(std::string_view key) {
    Prefs::setString(key, fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(now())));
}

std::optional<std::chrono::seconds> ageOf(std::string_view key) {
    const std::string text = Prefs::getString(key);
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    // `strptime` gives null when the text does not match, and otherwise the place where it
    // stopped, so text after the time is refused too.
    if (rest == nullptr || *rest != '\0') return std::nullopt;
    return std::chrono::seconds(now() - timegm(&fields));
}

}  // namespace vrillo::StoredValues
