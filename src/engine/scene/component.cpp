/*
 * Reports a component's enabled switch to the world and ties routines to it; a flag skips the stop
 * call when none were started.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace vrillo {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    world().refresh(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    hostsRoutines_ = true;
    return Routines::start(this, std::move(routine));
}

void Component::stopAllRoutines() {
    if (std::exchange(hostsRoutines_, false)) Routines::stopAll(this);
}

}  // namespace vrillo
