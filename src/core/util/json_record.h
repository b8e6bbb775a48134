/*
 * Converts between records and JSON by choosing a branch for the type at compile time. `read`
 * parses a text and `readValue` descends through optionals, lists, maps and records; `write` goes
 * the other way through `toJson`. For a record both call `Fields<T>::each`, which hands over each
 * listed member with its name, so one list serves both directions. A mismatch comes back up as
 * false, and `read` then gives nothing.
 */
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

/// Maps plain records to JSON text and back. Slow to compile: for .cpp files only.
/// A member that is absent or null keeps its default, and numbers may travel as texts and texts as numbers. Any other
/// mismatch makes the whole text unreadable.
namespace vrillo::JsonRecord {

using Json = nlohmann::ordered_json;
/// An ordered object copies its members as it grows, which overflows the stack on a deeply nested text.
using ParsedJson = nlohmann::json;

/// Specialised by `VRILLO_JSON_RECORD`.
template <class T>
struct Fields;

template <class T>
inline constexpr bool IS_OPTIONAL = false;
template <class T>
inline constexpr bool IS_OPTIONAL<std::optional<T>> = true;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
// Matches vectors only, since strings have a `value_type` too.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Works on the digits as text, so that quoted and plain numbers take the same path. A number that
// does not fit `T`, or a negative one for an unsigned type, is refused.
template <std::integral T>
bool readInteger(const ParsedJson& json, T& value) {
    if (!json.is_number() && !json.is_string()) return false;
    const std::string digits = json.is_string() ? json.get<std::string>() : json.dump();
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // Whole numbers in floating form pass: 1e3 is dumped as 1000.0, and the rest after the digits
    // is ".0". 5.5 fails.
    return error == std::errc() && (stop == end || std::string_view(stop, end) == ".0");
}

template <class T>
bool readValue(const ParsedJson& json, T& value) {
    // Comes first for all types, so null leaves an optional empty instead of giving it a default
    // value.
    if (json.is_null()) return true;
    if constexpr (IS_OPTIONAL<T>) {
        value = typename T::value_type{};
        return readValue(json, *value);
    } else if constexpr (std::same_as<T, bool>) {
        if (json.is_boolean()) value = json.get<bool>();
        return json.is_boolean();
    } else if constexpr (std::integral<T>) {
        return readInteger(json, value);
    } else if constexpr (std::floating_point<T>) {
        // The range is checked before the conversion: 1e300 is refused for a float.
        if (!json.is_number() || std::abs(json.get<double>()) > std::numeric_limits<T>::max()) return false;
        value = json.get<T>();
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        if (!json.is_string() && !json.is_number()) return false;
        value = json.is_string() ? json.get<std::string>() : json.dump();
        return true;
    } else if constexpr (List<T>) {
        if (!json.is_array()) return false;
        for (const ParsedJson& item : json) {
            // A null item still adds a default element, so the later ones keep their positions.
            if (!readValue(item, value.emplace_back())) return false;
        }
        return true;
    } else {
        bool readable = json.is_object();
        if constexpr (Map<T>) {
            for (auto entry = json.begin(); readable && entry != json.end(); ++entry) {
                readable = readValue(*entry, value[entry.key()]);
            }
        } else {
            Fields<T>::each(value, [&](const char* name, auto& field) {
                // An absent member leaves the result as it was, while one unreadable member makes
                // the record unreadable. In anything but an object `find` meets no member.
                if (const auto member = json.find(name); member != json.end()) readable &= readValue(*member, field);
            });
        }
        return readable;
    }
}

/// So that 1.2 is written as 1.2, not as 1.2000000476837158.
inline double widenByDigits(float value) {
    std::array<char, 32> digits{};
    double widened = value;
    std::from_chars(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr, widened);
    // The shortest digits of the largest float, 3.4028235e+38, lie slightly above it as a double,
    // and `readValue` would refuse them. The plain value is returned then.
    return std::abs(widened) > std::numeric_limits<float>::max() ? value : widened;
}

template <class T>
Json toJson(const T& value) {
    if constexpr (IS_OPTIONAL<T>) {
        // An empty optional is written as null, which reads back as empty.
        return value ? toJson(*value) : Json();
    } else if constexpr (std::same_as<T, float>) {
        return widenByDigits(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& item : value) list.push_back(toJson(item));
        return list;
    } else {
        Json object = Json::object();
        if constexpr (Map<T>) {
            for (const auto& [key, item] : value) object[key] = toJson(item);
        } else {
            Fields<T>::each(value, [&](const char* name, const auto& field) { object[name] = toJson(field); });
        }
        return object;
    }
}

template <class T>
std::optional<T> read(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value instead of a throw.
    const ParsedJson json = ParsedJson::parse(text, nullptr, false);
    std::optional<T> value;
    // The text "null" is readable but leaves `value` empty, so callers can't tell it from a
    // failure.
    return !json.is_discarded() && readValue(json, value) ? std::move(value) : std::nullopt;
}

template <class T>
std::string write(const T& value) {
    // Written without line breaks. Invalid UTF-8 is replaced, where the default handler would
    // throw.
    return toJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The member "result" of an object, as the backend wraps its answers.
template <class T>
struct Result {
    std::optional<T> result;
};

// Spelled out because the macro makes full specialisations, and this one is for any `T`.
template <class T>
struct Fields<Result<T>> {
    static void each(auto& record, const auto& visit) { visit("result", record.result); }
};

// Unreadable text, a missing "result" and a null one all give an empty optional.
template <class T>
std::optional<T> readResult(std::string_view text) {
    return read<Result<T>>(text).value_or(Result<T>{}).result;
}

}  // namespace vrillo::JsonRecord

// The member's name is also its JSON key, so renaming a member changes the format.
#define VRILLO_JSON_FIELD(name) visit(#name, record.name);

/// Names a record's JSON members, in the order in which they are written. Use it in `namespace vrillo`.
#define VRILLO_JSON_RECORD(Type, ...)                                                 \
    template <>                                                                       \
    struct JsonRecord::Fields<Type> {                                                 \
        static void each(auto& record, const auto& visit) {                           \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VRILLO_JSON_FIELD, __VA_ARGS__)) \
        }                                                                             \
    }
