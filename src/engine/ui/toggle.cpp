/*
 * Stores the new state, switches the two optional objects and then notifies, and does nothing if
 * the state is unchanged.
 */
#include "engine/ui/toggle.h"

namespace vrillo {

void Toggle::setOn(bool on, Notify notify) {
    if (std::exchange(on_, on) == on) return;
    show();
    if (notify == Notify::Yes) onValueChanged(on);
}

void Toggle::show() const {
    if (shownWhenOn) shownWhenOn->setActive(on_);
    if (shownWhenOff) shownWhenOff->setActive(!on_);
}

}  // namespace vrillo
