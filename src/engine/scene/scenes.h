#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace vrillo {

/// A scene or an object template: a function that fills an empty root object. The components that it adds get their
/// first calls only when it has returned, so it can wire their fields.
using Template = std::function<void(Object root)>;

/// A load or an unload that has been asked for. They are carried out in order, within a frame; whoever waits for a load
/// has the new scene after its components' `onCreate` and before their `onStart`.
class SceneLoad {
public:
    bool done() const { return progress_->done; }
    /// The root of the loaded copy; empty when there is no such scene, or when it has gone again.
    Object root() const { return progress_->root; }
    template <class T>
    Handle<T> find() const {
        return root() ? root()->getInChildren<T>() : Handle<T>();
    }

    /// Runs the action when it is done, if the owner is still there.
    void then(Owner owner, Action action) const;
    /// The same with the scene's component of that type; not run when there is none.
    template <class T>
    void then(Owner owner, std::function<void(Handle<T>)> action) const {
        then(owner, [progress = std::weak_ptr(progress_), action = std::move(action)] {
            const Object root = progress.lock()->root;
            if (const Handle<T> component = root ? root->template getInChildren<T>() : Handle<T>()) action(component);
        });
    }

    struct Progress {
        bool done = false;
        Object root;
        Signal<> finished;
    };
    explicit SceneLoad(std::shared_ptr<Progress> progress) : progress_(std::move(progress)) {}

private:
    std::shared_ptr<Progress> progress_;
};

/// Each loaded scene is one root object that bears the scene's name.
namespace Scenes {

void add(std::string name, Template build);
bool exists(std::string_view name);
std::vector<std::string> names();

/// Replaces all loaded scenes. An unknown name is logged as an error and changes nothing.
SceneLoad load(std::string name);
SceneLoad loadAdditive(std::string name);
/// The newest copy of that scene, if any.
SceneLoad unload(std::string name);
/// The copy of a scene that holds this object.
SceneLoad unloadSceneOf(Object member);

bool isLoaded(std::string_view name);
/// The loaded scenes, oldest first, behind the root of the objects that survive loads.
const std::vector<Object>& roots();
Object persistentRoot();
/// The oldest loaded scene, where objects without a parent of their own belong.
Object mainRoot();
void keepAcrossLoads(Object object);

/// Raised with a scene's name when it has loaded.
Signal<const std::string&>& loaded();

/// The engine's.
void step();
void destroyAll();

}  // namespace Scenes

Object instantiate(const Template& build, Object parent, std::string name = "Instance");

/// Templates by path, such as "balls/Lava".
namespace Resources {

void add(std::string path, Template build);
/// An empty function when there is none.
Template find(std::string_view path);
/// Named after the last step of the path. Throws when there is no such template.
Object instantiate(std::string_view path, Object parent);

}  // namespace Resources

// Searches over all loaded scenes, oldest first. They walk every object: not for each frame.

/// An active object by name, or by a path that begins at any active object.
Object findObject(std::string_view path);
Object findObjectWithTag(std::string_view tag);

template <class T>
std::vector<Handle<T>> findComponents(Search search = Search::ActiveOnly) {
    std::vector<Handle<T>> found;
    for (const Object root : Scenes::roots()) {
        for (const Handle<T>& component : root->getAll<T>(search)) found.push_back(component);
    }
    return found;
}

template <class T>
Handle<T> findComponent(Search search = Search::ActiveOnly) {
    const auto found = findComponents<T>(search);
    return found.empty() ? Handle<T>() : found.front();
}

/// All the objects that exist, for leak checks.
std::size_t objectCount();

}  // namespace vrillo
