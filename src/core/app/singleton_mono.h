#pragma once

#include <string>

#include "engine/base/state.h"
#include "engine/scene/scenes.h"

namespace vrillo {

/// Base of a component that is found or made on first access. `T` names itself in `T::TYPE_NAME`, and keeps its object
/// across scene loads itself if it needs to.
template <class T>
class SingletonMono : public Component {
public:
    static Handle<T> instance() {
        Handle<T>& held = state<Held>().instance;
        if (!held) held = findComponent<T>();
        if (!held) held = Scenes::mainRoot()->addChild(std::string("[@") + T::TYPE_NAME + "]")->template add<T>();
        return held;
    }

private:
    struct Held {
        Handle<T> instance;
    };
};

}  // namespace vrillo
