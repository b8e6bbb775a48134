#pragma once

#include "engine/scene/component.h"

namespace vrillo {

class BackPressListener {
public:
    virtual ~BackPressListener() = default;
    /// True takes the listener off the stack.
    virtual bool onBackPress() = 0;
};

/// The back-key stack: the key goes to the newest listener only. Screens add `this` in `onEnable` and remove it in
/// `onDisable`.
class BackPressHandler : public Component {
public:
    /// A listener is held once.
    static void addListener(Handle<BackPressListener> listener);
    static bool removeListener(Handle<BackPressListener> listener);
    static void onBackPress();

    void onStart() override;
    void onFrame() override;
};

}  // namespace vrillo
