/*
 * Keeps a roster of all visuals, which both constructors join.
 */
#include "engine/render/visual.h"

#include "engine/base/state.h"
#include "engine/render/roster.h"

namespace vrillo {

Visual::Visual() {
    state<Roster<Visual>>().add(this);
}

// The fields are copied by hand, so a new one must be added here.
Visual::Visual(const Visual& other) : Component(other), color(other.color), sortingOrder(other.sortingOrder) {
    state<Roster<Visual>>().add(this);
}

std::span<const Handle<Visual>> Visual::all() {
    return state<Roster<Visual>>().members();
}

}  // namespace vrillo
