/*
 * Keeps each scene object in a map under its own address and drives its components through their
 * life cycle. All changes of state go through `refresh`, which compares a component's flags with
 * its present state and makes just the calls that the difference asks for. Components added during
 * a build wait in `unborn_`, and those that run for the first time wait in `unstarted_` until the
 * next `startNewComponents`. Destruction is put off: doomed objects and components stay whole
 * until `destroyDoomed` has made their last calls.
 */
#include "engine/scene/world.h"

#include "engine/base/callback.h"
#include "engine/base/state.h"

namespace vrillo {

World& world() {
    return state<World>();
}

Object World::makeObject(std::string name) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject* object = owned.get();
    objects_.emplace(object, std::move(owned));
    return object;
}

void World::build(Object root, const std::function<void(Object)>& function) {
    ++buildDepth_;
    runContained([&] { function(root); });
    // A nested build brings the depth from 2 to 1 and leaves here, so its components wait for the
    // outermost build.
    if (--buildDepth_ > 0) return;
    // Taken out of the way: a component that comes to life may build more.
    Components born = std::exchange(unborn_, std::move(spareUnborn_));
    // All marks go before the first refresh, since `refresh` ignores a marked component and an
    // early callback may already concern a later one.
    for (const auto& component : born) component->unborn_ = false;
    for (const auto& component : born) refresh(*component);
    born.clear();
    spareUnborn_ = std::move(born);
}

void World::admit(Component& component) {
    // `steps_` is a bit mask, so one component may join several lists. Being listed is not enough
    // to be called: `step` also checks that it runs and has started.
    for (const FrameCall call : {FIXED_STEP_CALL, FRAME_CALL, LATE_FRAME_CALL}) {
        if ((component.steps_ & call) != 0) stepping(call).emplace_back(&component);
    }
    if (buildDepth_ == 0) return refresh(component);
    component.unborn_ = true;
    unborn_.emplace_back(&component);
}

void World::refresh(Component& component) {
    if (component.unborn_) return;
    // Asked anew each time, because `onCreate` may itself deactivate or destroy the object.
    const auto present = [&component] { return !component.destroyed_ && component.object_->activeInScene(); };
    if (present() && !std::exchange(component.created_, true)) runContained([&] { component.onCreate(); });
    // Routines end when the object goes inactive, but not when the component is merely disabled.
    if (!present()) component.stopAllRoutines();

    const bool shouldRun = present() && component.enabled_;
    // The flag changes before the callback, so a nested refresh finds nothing left to do.
    if (std::exchange(component.running_, shouldRun) == shouldRun) return;
    // A component switched off and on before its start is queued twice; `started_` lets only the
    // first entry through.
    if (shouldRun && !component.started_) unstarted_.emplace_back(&component);
    runContained([&] { shouldRun ? component.onEnable() : component.onDisable(); });
}

void World::gather(Object root, Components& found) {
    for (const auto& component : root->components_) found.emplace_back(component.get());
    for (const Object child : root->children_) gather(child, found);
}

void World::refreshTree(Object root) {
    const std::size_t first = refreshing_.size();
    gather(root, refreshing_);
    // By index and with a fixed end: a nested call appends above this range, may move the storage,
    // and cuts its own part off again.
    for (std::size_t i = first, end = refreshing_.size(); i < end; ++i) refresh(*refreshing_[i]);
    refreshing_.resize(first);
}

void World::startNewComponents() {
    // By index: starting one component may enable others.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].get();
        // One that is not running drops out unstarted; `refresh` queues it again when it next
        // runs.
        if (component == nullptr || !component->running_ || std::exchange(component->started_, true)) continue;
        runContained([component] { component->onStart(); });
    }
    unstarted_.clear();
}

World::Components& World::stepping(FrameCall call) {
    return call == FIXED_STEP_CALL ? fixedStepping_ : call == FRAME_CALL ? frameStepping_ : lateStepping_;
}

void World::step(FrameCall call) {
    startNewComponents();
    const auto method = call == FIXED_STEP_CALL ? &Component::onFixedStep
                        : call == FRAME_CALL    ? &Component::onFrame
                                                : &Component::onLateFrame;
    Components& components = stepping(call);
    std::erase(components, nullptr);
    // Components admitted during the loop wait for the next step.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running_ && component.started_) runContained([&] { (component.*method)(); });
    }
}

// Two passes, so that all are disabled before the first `onDestroy`. That call is made only where
// `onCreate` was, and once even if a component is listed twice.
void World::retire(const Components& components) {
    for (const auto& component : components) {
        component->destroyed_ = true;
        refresh(*component);
    }
    for (const auto& component : components) {
        if (std::exchange(component->created_, false)) runContained([&] { component->onDestroy(); });
        component->stopAllRoutines();
    }
}

void World::erase(Object object) {
    for (const Object child : std::exchange(object->children_, {})) erase(child);
    objects_.erase(object.get());
}

void World::destroyDoomed() {
    // The last calls may doom more, so this repeats until both queues are empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        std::vector<Object> objects = std::exchange(doomedObjects_, std::move(spareObjects_));
        Components loners = std::exchange(doomedComponents_, {});
        std::erase(loners, nullptr);

        // All that goes in this frame has its last calls before any of it is freed.
        Components leaving = std::move(spareComponents_);
        leaving.assign(loners.begin(), loners.end());
        for (const Object object : objects) {
            if (object) gather(object, leaving);
        }
        retire(leaving);
        Routines::dropStopped();

        for (const auto& loner : loners) {
            if (!loner) continue;
            std::erase_if(loner->object_->components_, [gone = loner.get()](const auto& c) { return c.get() == gone; });
        }
        for (const Object object : objects) {
            // An object listed twice, or below another doomed one, is gone by its turn.
            if (!object) continue;
            object->leaveParent();
            erase(object);
        }
        objects.clear();
        spareObjects_ = std::move(objects);
        spareComponents_ = std::move(leaving);
    }
}

}  // namespace vrillo
