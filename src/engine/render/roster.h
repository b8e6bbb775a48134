#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace vrillo {

/// The living things of one kind, in the order in which they were made.
template <class T>
class Roster {
public:
    void add(Handle<T> member) {
        if (members_.size() == members_.capacity()) dropDead();
        members_.push_back(member);
    }

    const std::vector<Handle<T>>& members() {
        dropDead();
        return members_;
    }

private:
    void dropDead() {
        std::erase_if(members_, [](const Handle<T>& member) { return !member; });
    }

    std::vector<Handle<T>> members_;
};

}  // namespace vrillo
