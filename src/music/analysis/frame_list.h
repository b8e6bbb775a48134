#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vrillo {

/// In a list ordered by the entries' `index`: the first entry at or after a frame, or the one `step` places from it,
/// held within the list. An entry of zeros when the list is empty.
template <class Entry>
Entry entryAround(const std::vector<Entry>& list, int frame, int step) {
    if (list.empty()) return {};
    const std::ptrdiff_t position = std::ranges::lower_bound(list, frame, {}, &Entry::index) - list.begin() + step;
    return list[std::clamp<std::ptrdiff_t>(position, 0, std::ssize(list) - 1)];
}

}  // namespace vrillo
