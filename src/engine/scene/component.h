#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/handle.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace vrillo {

enum class UiRole : std::uint8_t;

/// Behaviour attached to a scene object. An exception that leaves one of its calls is logged and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    Object object() const { return object_; }
    const std::string& name() const { return object_->name(); }
    /// Another component of the same object.
    template <class T>
    Handle<T> sibling() const {
        return object_->get<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Between its `onEnable` and its `onDisable`.
    bool isRunning() const { return running_; }

    Tweener tween() const { return Tweener(this); }

    /// Its routines also stop when its object is deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// At once when it is added, even within a scene function; its other calls may come much later.
    virtual void onAttach() {}
    /// When its object is first active, after the scene or template that holds it has been built and wired.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first frame and before it is first drawn.
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    /// After the frame's tweens, routines and triggers.
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    /// Only after an `onCreate`.
    virtual void onDestroy() {}
    /// The game went to the background or came back.
    virtual void onPause(bool /*paused*/) {}
    /// Called on the trigger's object and on the collider's, each with the other.
    virtual void onTriggerEnter(Object /*other*/) {}
    virtual void onTriggerExit(Object /*other*/) {}

    /// A component that can be part of a cloned object returns a copy of itself.
    virtual std::unique_ptr<Component> copy() const { return nullptr; }

    /// What it is to the UI, if anything.
    UiRole uiRole() const { return uiRole_; }

protected:
    void setUiRole(UiRole role) { uiRole_ = role; }
    Component(const Component& other)
        : Tracked(other), steps_(other.steps_), uiRole_(other.uiRole_), enabled_(other.enabled_) {}

private:
    friend class SceneObject;
    friend class World;

    Object object_;
    /// Which of the per-frame calls it overrides, as `FrameCall` bits.
    std::uint8_t steps_ = 0;
    UiRole uiRole_{};
    bool enabled_ = true;
    bool unborn_ = false;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool hostsRoutines_ = false;
    bool destroyed_ = false;
};

template <class T, class... Args>
Handle<T> SceneObject::add(Args&&... args) {
    using Inherited = void (Component::*)();
    constexpr bool NO_FIXED = requires {
        requires std::same_as<decltype(&T::onFixedStep), Inherited>;
    };
    constexpr bool NO_FRAME = requires {
        requires std::same_as<decltype(&T::onFrame), Inherited>;
    };
    constexpr bool NO_LATE = requires {
        requires std::same_as<decltype(&T::onLateFrame), Inherited>;
    };

    T* component = new T(std::forward<Args>(args)...);
    const Handle<T> handle(component);
    static_cast<Component*>(component)->steps_ =
        (NO_FIXED ? 0 : FIXED_STEP_CALL) | (NO_FRAME ? 0 : FRAME_CALL) | (NO_LATE ? 0 : LATE_FRAME_CALL);
    adopt(std::unique_ptr<Component>(component));
    return handle;
}

template <class T>
Handle<T> SceneObject::get() const {
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) return {match, component->lifeId()};
    }
    return {};
}

template <class T>
Handle<T> SceneObject::getInChildren() const {
    if (const Handle<T> own = get<T>()) return own;
    for (const Object child : children_) {
        if (const Handle<T> found = child->getInChildren<T>()) return found;
    }
    return {};
}

template <class T>
Handle<T> SceneObject::getInParents() const {
    const Handle<T> own = get<T>();
    return own || !parent_ ? own : parent_->getInParents<T>();
}

template <class T>
void SceneObject::collect(std::vector<Handle<T>>& found, Search search) const {
    if (search == Search::ActiveOnly && !active_) return;
    for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->lifeId());
    }
    for (const Object child : children_) child->collect(found, search);
}

}  // namespace vrillo
