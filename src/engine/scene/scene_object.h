#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace vrillo {

enum FrameCall : std::uint8_t { FIXED_STEP_CALL = 1, FRAME_CALL = 2, LATE_FRAME_CALL = 4 };
enum class Search : std::uint8_t { ActiveOnly, All };
/// What stays as it is when an object gets another parent.
enum class Keep : std::uint8_t { Local, World };

/// Where a rectangle sits in its parent's. Anchors and pivot are fractions, from the bottom left.
struct Placement {
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    /// Of the pivot, from its spot between the anchors.
    Vec2 position{0};
    /// Added to the distance between the anchors.
    Vec2 sizeDelta{0};
};

/// A named node of a scene, with a transform, a rectangle for the UI, children and components.
/// The templates for its components come with "engine/scene/component.h".
class SceneObject : public Tracked {
public:
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string tag;
    /// From 0 to 31; cameras choose what they see by it. A new child takes its parent's.
    int layer = 0;

    bool activeSelf() const { return active_; }
    /// It and all its parents are active.
    bool activeInScene() const { return activeInScene_; }
    void setActive(bool active);

    /// Takes effect at the end of the frame, with all its children.
    void destroy();
    void destroyAfter(float seconds);
    /// The children leave at once and are destroyed at the end of the frame.
    void destroyChildren();

    // Hierarchy

    Object addChild(std::string name, const Placement& placement = {});
    Object parent() const { return parent_; }
    void setParent(Object parent, Keep keep = Keep::Local);
    /// The root object of the scene that it belongs to.
    Object scene();
    /// In drawing order. Copy them before a loop that adds or moves any.
    const std::vector<Object>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Object child(int index) const { return children_.at(index); }
    int siblingIndex() const;
    /// An index beyond the end, or a negative one, means the last.
    void setSiblingIndex(int index);
    /// A child by name, or a descendant by a path such as "Panel/Icon"; active or not.
    Object find(std::string_view path) const;
    /// The first descendant of that name at any depth; active or not.
    Object findBelow(std::string_view name) const;
    bool isWithin(Object ancestor) const;
    /// A copy of it and its children. Components copy their fields as they are, so handles still name the originals.
    Object clone(Object parent) const;

    // Components

    template <class T, class... Args>
    Handle<T> add(Args&&... args);
    template <class T>
    Handle<T> get() const;
    /// Its own, else the first one below it; active or not.
    template <class T>
    Handle<T> getInChildren() const;
    /// Its own, else the nearest one above it.
    template <class T>
    Handle<T> getInParents() const;
    /// Its own and all those below it.
    template <class T>
    std::vector<Handle<T>> getAll(Search search = Search::All) const {
        std::vector<Handle<T>> found;
        collect(found, search);
        return found;
    }
    /// Disables the component at once and destroys it at the end of the frame.
    void remove(Handle<Component> component);
    std::span<const std::unique_ptr<Component>> components() const;

    // Transform. Local values are relative to the parent (to its pivot, in the UI); angles are Euler degrees.

    Vec3 localPosition() const { return position_ + Vec3(anchorPoint(), 0); }
    void setLocalPosition(Vec3 position) { position_ = position - Vec3(anchorPoint(), 0); }
    void setLocalX(float x) { position_.x = x - anchorPoint().x; }
    void setLocalY(float y) { position_.y = y - anchorPoint().y; }
    void setLocalZ(float z) { position_.z = z; }
    Quat localRotation() const { return rotation_; }
    void setLocalRotation(Quat rotation) { rotation_ = rotation; }
    Vec3 localEuler() const { return toEuler(rotation_); }
    void setLocalEuler(Vec3 degrees) { rotation_ = fromEuler(degrees); }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale) { scale_ = scale; }
    void setLocalScale(float scale) { scale_ = Vec3(scale); }

    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 position);
    Quat worldRotation() const;
    void setWorldRotation(Quat rotation);
    /// The product of the scales down to it.
    Vec3 worldScale() const;
    Vec3 forward() const { return worldRotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return worldRotation() * Vec3(0, 1, 0); }
    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    // Rectangle, in canvas units

    Placement placement() const { return {anchorMin_, anchorMax_, pivot_, Vec2(position_), sizeDelta_}; }
    void place(const Placement& placement);
    Vec2 anchoredPosition() const { return position_; }
    void setAnchoredPosition(Vec2 position) { position_ = Vec3(position, position_.z); }
    Vec2 size() const { return anchorSpan() + sizeDelta_; }
    void setSize(Vec2 size) { setSizeDelta(size - anchorSpan()); }
    float width() const { return size().x; }
    void setWidth(float width) { setSizeDelta({width - anchorSpan().x, sizeDelta_.y}); }
    float height() const { return size().y; }
    void setHeight(float height) { setSizeDelta({sizeDelta_.x, height - anchorSpan().y}); }
    /// In its own space, around its pivot.
    Rect rect() const;
    /// The upright rectangle that holds it in the world.
    Rect worldRect() const;

    /// Something changed on or below it that layouts have not yet seen. Sizes and children report themselves.
    bool layoutStale() const { return layoutStale_; }
    void markLayoutStale();
    void markLayoutDone() { layoutStale_ = false; }

private:
    friend class World;

    explicit SceneObject(std::string name);
    void adopt(std::unique_ptr<Component> component);
    Vec2 anchorPoint() const;
    Vec2 anchorSpan() const;
    void setSizeDelta(Vec2 sizeDelta);
    void markResized();
    void leaveParent();
    void updateActiveInScene();
    void copyFrom(const SceneObject& original);
    template <class T>
    void collect(std::vector<Handle<T>>& found, Search search) const;

    std::string name_;
    /// The world owns every object; these only give the tree its shape.
    Object parent_;
    std::vector<Object> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 scale_{1};
    Vec2 anchorMin_{0.5F};
    Vec2 anchorMax_{0.5F};
    Vec2 pivot_{0.5F};
    Vec2 sizeDelta_{0};
    bool active_ = true;
    bool activeInScene_ = true;
    bool layoutStale_ = false;
};

}  // namespace vrillo
