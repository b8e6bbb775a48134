/*
 * Shapes the tree of scene objects and looks after what hangs on each node. Parent and child links
 * change together here, and a change of place or of the active switch marks layouts stale, renews
 * the cached active flags from the top down and then has the world refresh the subtree.
 * Destruction is only handed to the world, which owns the objects. Cloning builds a second tree
 * through the same steps as adding children and components by hand.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace vrillo {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    markLayoutStale();
    updateActiveInScene();
    world().refreshTree(this);
}

// Reads the parent's cached flag, so that one must be current; the recursion settles each parent
// before its children.
void SceneObject::updateActiveInScene() {
    activeInScene_ = active_ && (!parent_ || parent_->activeInScene_);
    for (const Object child : children_) child->updateActiveInScene();
}

void SceneObject::destroy() {
    world().destroyLater(Object(this));
}

void SceneObject::destroyAfter(float seconds) {
    startTween(this, this, {}, {}, seconds).onComplete([this] { destroy(); });
}

void SceneObject::destroyChildren() {
    // Loops over a copy, because leaving the parent erases the child from the list itself.
    for (const Object child : std::vector(children_)) {
        child->setActive(false);
        child->leaveParent();
        child->destroy();
    }
}

Object SceneObject::addChild(std::string name, const Placement& placement) {
    const Object child = world().makeObject(std::move(name));
    // Linked before it is placed, so that the stale mark set by placing climbs to this object and
    // those above it.
    child->parent_ = this;
    child->layer = layer;
    child->activeInScene_ = activeInScene_;
    child->place(placement);
    children_.push_back(child);
    return child;
}

void SceneObject::leaveParent() {
    // Must come before the link is cut: the mark reaches the old parents through it.
    markLayoutStale();
    if (parent_) std::erase(parent_->children_, Object(this));
    parent_ = nullptr;
}

void SceneObject::setParent(Object parent, Keep keep) {
    if (parent->isWithin(this)) throw std::logic_error(name_ + " cannot be its own descendant");
    // World values depend on the old parents, so they are read before leaving them.
    const Vec3 position = worldPosition();
    const Quat rotation = worldRotation();
    const Vec3 scale = worldScale();
    leaveParent();
    parent_ = parent;
    parent->children_.emplace_back(this);
    markResized();
    if (keep == Keep::World) {
        setWorldPosition(position);
        setWorldRotation(rotation);
        const Vec3 parentScale = parent->worldScale();
        // A world scale of 6 under a parent scaled by 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the division means nothing, and the local scale stays.
        scale_ = glm::mix(scale / parentScale, scale_, glm::equal(parentScale, Vec3(0)));
    }
    updateActiveInScene();
    world().refreshTree(this);
}

Object SceneObject::scene() {
    return parent_ ? parent_->scene() : Object(this);
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_->children_;
    const auto self = std::find_if(siblings.begin(), siblings.end(), [this](Object o) { return o.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    markLayoutStale();
    auto& siblings = parent_->children_;
    std::erase(siblings, Object(this));
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C, and to
    // 2 gives B, C, A.
    siblings.emplace(index < 0 || index > std::ssize(siblings) ? siblings.end() : siblings.begin() + index, this);
}

Object SceneObject::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Object child : children_) {
        if (child->name_ == path) return child;
        if (slash == std::string_view::npos || child->name_ != path.substr(0, slash)) continue;
        // A failed path does not end the search, since a later sibling may bear the same first
        // name.
        if (const Object found = child->find(path.substr(slash + 1))) return found;
    }
    return {};
}

Object SceneObject::findBelow(std::string_view name) const {
    for (const Object child : children_) {
        if (child->name_ == name) return child;
        if (const Object found = child->findBelow(name)) return found;
    }
    return {};
}

bool SceneObject::isWithin(Object ancestor) const {
    return ancestor.get() == this || (parent_ && parent_->isWithin(ancestor));
}

Object SceneObject::clone(Object parent) const {
    // A parent inside the original would gain the copy among the very children that are being
    // copied.
    if (parent->isWithin(const_cast<SceneObject*>(this))) throw std::logic_error(name_ + " cannot hold its own clone");
    const Object copy = parent->addChild(name_);
    world().build(copy, [this](Object root) { root->copyFrom(*this); });
    return copy;
}

void SceneObject::copyFrom(const SceneObject& original) {
    tag = original.tag;
    layer = original.layer;
    place(original.placement());
    // Placing sets only x and y; this brings the depth along.
    position_ = original.position_;
    rotation_ = original.rotation_;
    scale_ = original.scale_;
    // Comes before the children are added, since they take their active state from this object.
    setActive(original.active_);
    for (const auto& component : original.components_) {
        auto copy = component->copy();
        if (!copy) throw std::logic_error("a component of " + name_ + " cannot be cloned");
        adopt(std::move(copy));
    }
    for (const Object child : original.children_) addChild(child->name_)->copyFrom(*child);
}

void SceneObject::adopt(std::unique_ptr<Component> component) {
    component->object_ = this;
    // The reference is to the component, not to its slot in the list, so it holds even if
    // `onAttach` adds more components and the list grows.
    Component& adopted = *components_.emplace_back(std::move(component));
    adopted.onAttach();
    world().admit(adopted);
}

void SceneObject::remove(Handle<Component> component) {
    component->setEnabled(false);
    world().destroyLater(component);
}

std::span<const std::unique_ptr<Component>> SceneObject::components() const {
    return components_;
}

}  // namespace vrillo
