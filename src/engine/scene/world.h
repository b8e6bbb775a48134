#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace vrillo {

/// Owns every scene object and makes the components' life-cycle calls. Only the engine uses it.
class World {
public:
    Object makeObject(std::string name);
    /// Runs a scene or template function; the components that it adds come to life when it has returned.
    void build(Object root, const std::function<void(Object)>& function);
    void admit(Component& component);

    /// Makes the calls that a change of the enabled or active state asks for.
    void refresh(Component& component);
    void refreshTree(Object root);

    void startNewComponents();
    void step(FrameCall call);

    void destroyLater(Object object) { doomedObjects_.push_back(object); }
    void destroyLater(Handle<Component> component) { doomedComponents_.push_back(component); }
    void destroyDoomed();

    std::size_t objectCount() const { return objects_.size(); }

private:
    using Components = std::vector<Handle<Component>>;

    static void gather(Object root, Components& found);
    void retire(const Components& components);
    void erase(Object object);
    Components& stepping(FrameCall call);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    Components fixedStepping_;
    Components frameStepping_;
    Components lateStepping_;
    Components unstarted_;
    /// Added by the builds in progress.
    Components unborn_;
    Components spareUnborn_;
    int buildDepth_ = 0;
    /// Scratch space of `refreshTree`, shared by nested calls as a stack.
    Components refreshing_;
    std::vector<Object> doomedObjects_;
    Components doomedComponents_;
    /// Storage that `destroyDoomed` keeps from frame to frame.
    std::vector<Object> spareObjects_;
    Components spareComponents_;
};

World& world();

}  // namespace vrillo
