/*
 * Keeps the tables of scene and resource templates and the list of loaded scene roots, and carries
 * out loads and unloads. A request only queues an order and returns a handle to its progress; the
 * step later runs the orders one by one, notes the root, sets the done flag and calls those who
 * wait. All of this lives in one shared stage, whose first root is persistent and is passed over
 * when scenes are destroyed. Searches go through the same roots from the oldest on.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/scene/world.h"

namespace vrillo {
namespace {

using TemplateTable = std::map<std::string, Template, std::less<>>;

struct Order {
    /// Returns the root of what it loaded.
    std::function<Object()> carryOut;
    // Shared with the `SceneLoad` that the caller got, which sees the result through it.
    std::shared_ptr<SceneLoad::Progress> progress;
};

struct Stage {
    TemplateTable scenes;
    TemplateTable resources;
    std::vector<Object> roots{world().makeObject("Persistent")};
    std::vector<Order> orders;
    Signal<const std::string&> loaded;
};

SceneLoad order(std::function<Object()> carryOut) {
    auto progress = std::make_shared<SceneLoad::Progress>();
    state<Stage>().orders.push_back({std::move(carryOut), progress});
    return SceneLoad(std::move(progress));
}

Object newestCopy(std::string_view name) {
    const auto& roots = Scenes::roots();
    const auto found = std::find_if(roots.rbegin(), roots.rend(), [name](Object root) { return root->name() == name; });
    return found != roots.rend() ? *found : Object();
}

// Empty handles are skipped, so a scene that has already gone does no harm. The world is told to
// destroy at once, so a replacing load builds its scene only after the old ones have been dealt
// with.
void destroyScenes(const std::vector<Object>& doomed) {
    for (const Object root : doomed) {
        if (root && root != Scenes::persistentRoot()) root->destroy();
    }
    world().destroyDoomed();
}

Object loadNow(const std::string& name, bool replacing) {
    Stage& stage = state<Stage>();
    const auto scene = stage.scenes.find(name);
    // Checked before anything is destroyed, so a wrong name leaves the present scenes standing.
    if (scene == stage.scenes.end()) {
        logError("There is no scene named {}", name);
        return {};
    }
    if (replacing) destroyScenes(Scenes::roots());
    // The root joins the list before it is built, so a search made by the template can already
    // find it.
    const Object root = stage.roots.emplace_back(world().makeObject(name));
    world().build(root, scene->second);
    stage.loaded(name);
    return root;
}

Object findActive(Object object, const std::function<Object(Object)>& match) {
    // An inactive object hides its whole subtree. As the walk starts at a root, its own switch is
    // enough to test.
    if (!object->activeSelf()) return {};
    if (const Object found = match(object)) return found;
    for (const Object child : object->children()) {
        if (const Object found = findActive(child, match)) return found;
    }
    return {};
}

Object findActive(const std::function<Object(Object)>& match) {
    for (const Object root : Scenes::roots()) {
        if (const Object found = findActive(root, match)) return found;
    }
    return {};
}

}  // namespace

void SceneLoad::then(Owner owner, Action action) const {
    // Before the load is done the action waits for the signal; afterwards it runs right here,
    // within the call.
    if (!done()) return progress_->finished.connect(owner, std::move(action));
    if (owner.alive()) action();
}

void Scenes::add(std::string name, Template build) {
    state<Stage>().scenes[std::move(name)] = std::move(build);
}

bool Scenes::exists(std::string_view name) {
    return state<Stage>().scenes.contains(name);
}

std::vector<std::string> Scenes::names() {
    std::vector<std::string> all;
    for (const auto& scene : state<Stage>().scenes) all.push_back(scene.first);
    return all;
}

SceneLoad Scenes::load(std::string name) {
    // The name is looked up when the order is carried out, so a scene may still be registered
    // after the request.
    return order([name = std::move(name)] { return loadNow(name, true); });
}

SceneLoad Scenes::loadAdditive(std::string name) {
    return order([name = std::move(name)] { return loadNow(name, false); });
}

SceneLoad Scenes::unload(std::string name) {
    return order([name = std::move(name)] {
        // Chosen only now, so an unload can hit a copy that an order just before it has loaded.
        destroyScenes({newestCopy(name)});
        return Object();
    });
}

SceneLoad Scenes::unloadSceneOf(Object member) {
    // The root is settled at the time of the request, so the member itself may be gone or moved
    // when the order runs.
    return order([root = member->scene()] {
        destroyScenes({root});
        return Object();
    });
}

bool Scenes::isLoaded(std::string_view name) {
    return static_cast<bool>(newestCopy(name));
}

const std::vector<Object>& Scenes::roots() {
    auto& roots = state<Stage>().roots;
    // Roots that were destroyed have become empty handles; they are dropped on each access, which
    // keeps the persistent root at index 0 and the oldest scene at 1.
    std::erase(roots, nullptr);
    return roots;
}

Object Scenes::persistentRoot() {
    return roots().at(0);
}

Object Scenes::mainRoot() {
    return roots().size() > 1 ? roots()[1] : persistentRoot();
}

void Scenes::keepAcrossLoads(Object object) {
    if (object->scene() != persistentRoot()) object->setParent(persistentRoot(), Keep::World);
}

Signal<const std::string&>& Scenes::loaded() {
    return state<Stage>().loaded;
}

void Scenes::step() {
    // Takes the whole queue out first: an order placed by a template or a waiting action lands in
    // the new queue and runs in the next step.
    for (const Order& next : std::exchange(state<Stage>().orders, {})) {
        runContained([&next] { next.progress->root = next.carryOut(); });
        // Set before the signal, so that a `then` called from a waiting action runs at once
        // instead of joining a signal that is about to be cleared.
        next.progress->done = true;
        runContained(next.progress->finished);
        next.progress->finished.clear();
    }
}

void Scenes::destroyAll() {
    destroyScenes(roots());
    // A last call may bring a service back that has just gone; the second round takes that too.
    for (int round = 0; round < 2; ++round) {
        for (const Object child : persistentRoot()->children()) child->destroy();
        world().destroyDoomed();
    }
}

Object instantiate(const Template& build, Object parent, std::string name) {
    const Object root = parent->addChild(std::move(name));
    world().build(root, build);
    return root;
}

void Resources::add(std::string path, Template build) {
    state<Stage>().resources[std::move(path)] = std::move(build);
}

Template Resources::find(std::string_view path) {
    const TemplateTable& resources = state<Stage>().resources;
    const auto found = resources.find(path);
    return found != resources.end() ? found->second : Template();
}

Object Resources::instantiate(std::string_view path, Object parent) {
    const Template build = find(path);
    if (!build) throw std::out_of_range("there is no resource named " + std::string(path));
    // "balls/Lava" gives "Lava". Without a slash, `rfind` returns `npos`, and adding 1 wraps to 0,
    // which keeps the whole path.
    return vrillo::instantiate(build, parent, std::string(path.substr(path.rfind('/') + 1)));
}

Object findObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    return findActive([&](Object object) -> Object {
        if (object->name() == path) return object;
        if (slash == std::string_view::npos || object->name() != path.substr(0, slash)) return {};
        const Object below = object->find(path.substr(slash + 1));
        // `find` also returns inactive objects, so the hit is checked here; if it fails, the walk
        // goes on to other starting points.
        return below && below->activeInScene() ? below : Object();
    });
}

Object findObjectWithTag(std::string_view tag) {
    return findActive([tag](Object object) { return object->tag == tag ? object : Object(); });
}

std::size_t objectCount() {
    return world().objectCount();
}

}  // namespace vrillo
