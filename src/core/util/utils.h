#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

namespace vrillo::Utils {

/// "[1, 2, 3]"
std::string stringify(const std::vector<int>& items);
std::string stringify(const std::vector<std::string>& items);
/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

// Names are relative to the data folder; one that leads outside it is refused.
void ensureFolderExists(std::string_view folder);
bool doesFileExist(std::string_view file);

inline Vec3 setX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Vec3 setY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 setZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}
inline Color setAlpha(Color color, float alpha) {
    return color.withAlpha(alpha);
}

bool isPlayInTheFirstTime();
void setPlayedInTheFirstTime();

/// The game's code for a language such as "pt"; "EN" for one that it does not know.
std::string gameLanguageCode(std::string_view isoCode);
std::string Get2LetterISOCodeFromSystemLanguage();

template <class T, class Predicate>
std::vector<T> filter(const std::vector<T>& list, Predicate keep) {
    std::vector<T> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), keep);
    return kept;
}

/// The items from `start` to `end`, both included. An `end` of -1 is the last item.
template <class T>
std::vector<T> slice(const std::vector<T>& list, int start, int end) {
    const int count = static_cast<int>(list.size());
    const int first = std::max(start, 0);
    const int last = end == -1 ? count - 1 : std::min(end, count - 1);
    if (first > last) return {};
    return {list.begin() + first, list.begin() + last + 1};
}

template <class T>
void shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::range(i, count)]);
}

/// A random selection of n + 1 items, or of all when there are no more.
template <class T>
std::vector<T> sample(std::vector<T> list, int n) {
    shuffle(list);
    return slice(list, 0, std::max(n, 0));
}

/// For an enumeration whose values run from 0 to `last`.
template <class Enum>
Enum randomEnumValue(Enum last) {
    return static_cast<Enum>(Random::range(0, static_cast<int>(last) + 1));
}

/// Throws for an empty list.
template <class List>
typename List::value_type randomOne(const List& list) {
    return list.at(Random::range(0, static_cast<int>(list.size())));
}

}  // namespace vrillo::Utils
